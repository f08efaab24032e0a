#pragma once

#include "engine/scene/component.h"

namespace qb {

class Animator;

// The character on the map.
class WaypointsMover : public Component {
public:
    void Describe(Fields& fields) override;

    // Walks in a straight line for one second, however far it is.
    void Move(const SceneObject& from, const SceneObject& to, std::function<void()> finishedAction);

private:
    void OnDisable() override;

    Routine Walk(Vec2 from, Vec2 to);
    void ShowWalking(bool walking);

    // Optional; its flag "walking" follows the walk.
    Ref<Animator> animator;
    std::function<void()> finished;
};

}  // namespace qb
