#pragma once

#include <span>

#include "engine/scene/component.h"

namespace qb {

struct PhysicsLayer;

// A shape that queries find on its object's layer, and that belongs to a RigidBody at or above its object.
// It is a circle when it has a radius, else a box. Sizes are local to the object.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 size{1};
    float radius = 0;
    Vec2 offset{0};

    // Its object, or one above it, has moved: it is placed anew before the next query.
    void Moved();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldAnimated() override { Moved(); }

private:
    friend struct PhysicsLayer;

    PhysicsLayer* layer = nullptr;
    // The cells of the layer's grid that it is listed in, while it is placed.
    Vec2i firstCell{0}, lastCell{0};
    bool placed = false, movedSincePlaced = false, inLargeList = false;
    std::uint32_t lastQuery = 0;
};

struct CastHit {
    Ref<Collider> collider;
    float distance = 0;
};

// Queries see the active colliders of one layer, where they are at the moment of the call.
namespace Physics {

// The collider that holds the point; of several, the one created first.
Ref<Collider> OverlapPoint(Vec2 point, std::string_view layer);

// Fills `hits`, nearest first, and returns the part that was filled. A collider that holds the start is a
// hit at distance 0, and a cast of length 0 is a point query.
std::span<CastHit> Linecast(Vec2 from, Vec2 to, std::string_view layer, std::span<CastHit> hits);
std::span<CastHit> Raycast(Vec2 from, Vec2 direction, float length, std::string_view layer,
                           std::span<CastHit> hits);

}  // namespace Physics

}  // namespace qb
