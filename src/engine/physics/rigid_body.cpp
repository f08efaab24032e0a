/*
 * Simulates bodies that each turn on a fixed axle, using Box2D. Bodies enabled under the same
 * parent share one Space, which only they own: the first to be enabled creates it, and it goes
 * when the last is disabled. StepAll steps each Space, which writes the new angles to the objects
 * and only then raises the contact events. Positions are read once, at enabling, and are not
 * written back.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "engine/engine.h"
#include "engine/physics/shape.h"
#include "engine/resources/fields.h"

namespace qb {
namespace {

// A fast wheel turns 60 degrees in a fixed step; its pegs would jump over anything in their way.
constexpr int kSubSteps = 24;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Affine LocalPlacement(const SceneObject& object) {
    return Affine::From(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

// From the space of `object` to that of `ancestor`.
Affine PlacementBelow(const SceneObject& ancestor, const SceneObject& object) {
    // `object` must be at or below `ancestor`, since the recursion ends only there. The ancestor's
    // own placement is left out.
    return &object == &ancestor ? Affine()
                                : PlacementBelow(ancestor, *object.Parent()) * LocalPlacement(object);
}

}  // namespace

struct RigidBody::Space : b2ContactListener {
    Space() {
        const b2BodyDef fixed;
        ground = world.CreateBody(&fixed);
        world.SetContactListener(this);
    }

    void BeginContact(b2Contact* contact) override {
        const b2Body *a = contact->GetFixtureA()->GetBody(), *b = contact->GetFixtureB()->GetBody();
        // Box2D is in the middle of a step here and its world is locked, so the contact is only
        // noted. A member that begins several contacts is listed once for each.
        for (RigidBody* member : members) {
            if (member->body == a || member->body == b) touched.emplace_back(member);
        }
    }

    void Step() {
        for (int i = 0; i < kSubSteps; ++i) {
            // Box2D clears torques after a step, so the spring has to pull again in each sub-step,
            // from the angle reached by then.
            for (RigidBody* member : members) member->PullSpring();
            world.Step(Time::kFixedStep / kSubSteps, kVelocityIterations, kPositionIterations);
        }
        for (RigidBody* member : members)
            member->Object().SetLocalRotation(member->body->GetAngle() * kRadToDeg);
        // Handlers may enable or disable bodies, which changes `members`, so they run after the
        // loops over it. The list is emptied before the first of them runs.
        for (const Ref<RigidBody>& member : std::exchange(touched, {})) member->onContact.Raise();
    }

    b2World world{{0, 0}};
    b2Body* ground;
    std::vector<RigidBody*> members;
    std::vector<Ref<RigidBody>> touched;
};

struct RigidBody::Spaces {
    std::map<int, std::weak_ptr<Space>> byParentId;
};

void RigidBody::Describe(Fields& fields) {
    fields("angularDrag", angularDrag);
    fields("inertia", inertia);
    fields("springHertz", springHertz);
    fields("unitsPerMeter", unitsPerMeter);
    fields("onContact", onContact);
}

float RigidBody::AngularVelocity() const {
    return body ? body->GetAngularVelocity() * kRadToDeg : 0;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (body) body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void RigidBody::StepAll() {
    auto& spaces = Engine::Local<Spaces>().byParentId;
    std::erase_if(spaces, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& entry : spaces) {
        // The lock keeps the space alive through its step, even when a handler disables its last
        // body.
        if (const std::shared_ptr<Space> space = entry.second.lock()) space->Step();
    }
}

void RigidBody::OnEnable() {
    std::weak_ptr<Space>& shared = Engine::Local<Spaces>().byParentId[Object().Get("..").Id()];
    // A new entry counts as expired too, so one test covers both a first body and a space that has
    // emptied.
    space = shared.expired() ? std::make_shared<Space>() : shared.lock();
    shared = space;
    space->members.push_back(this);

    restDegrees = std::remainder(Object().LocalRotation(), 360.f);
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2d(Object().LocalPosition() / unitsPerMeter);
    definition.angle = restDegrees * kDegToRad;
    definition.angularDamping = angularDrag;
    body = space->world.CreateBody(&definition);
    AddShapes();
    // The fixtures have no density, so mass and inertia are given here.
    const b2MassData mass{1, {0, 0}, inertia};
    body->SetMassData(&mass);

    b2RevoluteJointDef axle;
    axle.Initialize(space->ground, body, definition.position);
    space->world.CreateJoint(&axle);
}

void RigidBody::OnDisable() {
    if (springHertz > 0) Object().SetLocalRotation(restDegrees);
    // Destroying the body also destroys its axle. It must happen before the space is released,
    // which may end the world.
    space->world.DestroyBody(std::exchange(body, nullptr));
    std::erase(space->members, this);
    space.reset();
}

void RigidBody::AddShapes() {
    // Only the object's scale goes into the shapes, because the body carries its position and
    // angle. With 100 units per metre, a box 200 units wide becomes 2 m.
    const Affine toMeters = Affine::From(kZero, 0, Object().LocalScale() / unitsPerMeter);
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) {
        const Shape shape(*collider, toMeters * PlacementBelow(Object(), collider->Object()));
        b2FixtureDef fixture;
        fixture.shape = shape.Get();
        fixture.friction = 0;
        body->CreateFixture(&fixture);
    }
}

void RigidBody::PullSpring() {
    const float rate = 2 * kPi * springHertz;
    // The remainder picks the shorter way round: a body 350 degrees past its rest angle is pulled
    // on by 10 degrees, not back by 350.
    const float stretch = std::remainder(body->GetAngle() - restDegrees * kDegToRad, 2 * kPi);
    body->ApplyTorque(-inertia * rate * rate * stretch, false);
}

}  // namespace qb
