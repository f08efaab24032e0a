#pragma once

#include "engine/resources/template.h"

namespace qb {

enum class StarsType { Separated, Solid };

// Marks the highlight of the current node.
class IdleCircleMapEffect : public Component {};

// One level's node on the map.
class MapLevel : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateState(int starsCount, bool isLocked);
    void UpdateStars(int starsCount);
    void UpdateStarsType(StarsType starsType);
    // Moves the highlight to this node.
    void SetEffect();

    // The map tells its nodes about the pointer.
    bool Contains(Vec2 worldPoint) const;
    void OnPointerEnter() { Scale(OverScale); }
    void OnPointerDown() { Scale(ClickScale); }
    void OnPointerExit() { ResetScale(); }
    void OnClick();
    void Scale(float scaleValue);
    void ResetScale();

    int Number = 0;
    bool IsLocked = false;
    int StarsCount = 0;
    float OverScale = 1.05f;
    float ClickScale = 0.95f;
    float radius = 0.6f;  // within which the pointer is on the node
    // Loaded when the character reaches the node; empty for none.
    std::string SceneName;
    Ref<SceneObject> Lock, PathPivot;
    Ref<SceneObject> StarsHoster, Star1, Star2, Star3;
    // Optional: lies behind the stars of a won level, to show how many are still to get.
    Ref<SceneObject> emptyStars;
    Template idleEffect;

private:
    void OnCreate() override;
    void OnDisable() override;

    Vec2 _originalScale{1};
    bool _isScaled = false;
};

}  // namespace qb
