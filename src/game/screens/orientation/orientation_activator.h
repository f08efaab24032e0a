#pragma once

#include "game/screens/orientation/orientation_listener.h"

namespace qb {

class RectTransform;

// Beside one of an activator's objects: what frames the board while that object is shown.
class OrientationPanels : public Component {
public:
    void Describe(Fields& fields) override;

    // The first is above the board, or in landscape to its left; the last is on the other side.
    std::vector<Ref<RectTransform>> panels;
    // Where the win trails start.
    Ref<SceneObject> movesTransform;
};

// Shows one of three sets: for portrait, for landscape, and for landscape from 16:10 up ("HD").
class OrientationActivator : public Component {
public:
    // An object, or one of its components when a type is named.
    struct Entry {
        void Describe(Fields& fields);

        Ref<SceneObject> object;
        Ref<Component> component;
    };
    using Entries = std::vector<Entry>;

    void Describe(Fields& fields) override;
    const std::vector<Ref<RectTransform>>& GetCurrentPanels() const { return currentPanels; }

    Entries horrizontalObjects, horrizontalObjectsHD, verticalObjects;

protected:
    virtual void OnOrientationChanged(ScreenOrientation orientation);

private:
    void OnEnable() override;
    void SetActive(const Entries& entries, bool active);
    void TakePanels(const OrientationPanels& source);

    std::vector<Ref<RectTransform>> currentPanels;
};

// Makes the canvas on its object keep its width in landscape and its height in portrait.
class CanvasActivator final : public OrientationActivator {
    void OnOrientationChanged(ScreenOrientation orientation) override;
};

}  // namespace qb
