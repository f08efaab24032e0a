#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace qb {

// A body that turns about its object's origin, shaped by the colliders at and below that object.
//
// It lives in its parent's space and meets only its siblings, so a menu can move and scale a whole mechanism
// without disturbing it.
class RigidBody : public Component {
public:
    void Describe(Fields& fields) override;

    // Degrees per second, anticlockwise. It is 0 while the body is disabled.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Called by the engine.
    static void StepAll();

    // Left alone, the speed falls to 1/e of itself in 1/angularDrag seconds.
    float angularDrag = 0.05f;
    // In kg m², about the origin.
    float inertia = 1;
    // When above 0, a spring of this frequency pulls the body back to the angle that it was enabled at.
    float springHertz = 0;
    // The parent's units in one metre. Box2D works best with shapes of 0.1 to 10 m.
    float unitsPerMeter = 1;
    // Raised after the step in which another body begins to touch this one.
    Event<> onContact;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Space;
    struct Spaces;

    void AddShapes();
    void PullSpring();

    std::shared_ptr<Space> space;
    b2Body* body = nullptr;
    float restDegrees = 0;
};

}  // namespace qb
