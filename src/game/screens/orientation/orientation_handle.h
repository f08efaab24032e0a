#pragma once

#include "game/screens/orientation/orientation_listener.h"

namespace qb {

class Camera;
class RectTransform;

struct OrientationPosition {
    void Describe(Fields& fields);

    ScreenOrientation orientation = ScreenOrientation::None;
    Rect rectTransform;  // its corner is the anchored position
};

struct OrientationObject {
    void Describe(Fields& fields);

    std::vector<Ref<RectTransform>> obj;
    std::vector<OrientationPosition> list;
};

// Gives single elements their place and size for each orientation that is announced.
class OrientationHandle : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<OrientationObject> list;

private:
    void OnEnable() override;
    void OnOrientationChanged(ScreenOrientation orientation);
};

// Keeps a camera's view equally wide on any screen.
class OrientationCameraHandle : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Camera> mainCamera;

private:
    void OnEnable() override;
};

}  // namespace qb
