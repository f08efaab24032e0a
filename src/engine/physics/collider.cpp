#include "engine/physics/collider.h"

#include <box2d/b2_collision.h>

#include "engine/engine.h"
#include "engine/physics/shape.h"
#include "engine/resources/fields.h"

namespace qb {
namespace {

// The enabled colliders by layer, in no order.
using Layers = std::map<std::string, std::vector<Collider*>, std::less<>>;

// A cheap test that spares nearly every collider the exact one.
bool MayTouch(const Collider& collider, Vec2 middle, Vec2 halfSpan) {
    const Affine& placement = collider.Object().ToWorld();
    const Vec2 local = collider.radius > 0 ? Vec2(collider.radius) : collider.size / 2.f;
    const Vec2 axes = glm::abs(placement.xAxis) + glm::abs(placement.yAxis);
    const float reach = std::max(local.x, local.y) * std::max(axes.x, axes.y);
    const Vec2 gap = glm::abs(placement(collider.offset) - middle) - halfSpan;
    return gap.x <= reach && gap.y <= reach;
}

std::optional<float> DistanceTo(const Collider& collider, Vec2 from, Vec2 to) {
    const Shape shape(collider, collider.Object().ToWorld());
    b2Transform identity;
    identity.SetIdentity();
    // Box2D's ray misses a shape that holds its start, and must not have length 0.
    if (shape.Get()->TestPoint(identity, ToBox2d(from))) return 0;
    b2RayCastOutput hit;
    if (from == to || !shape.Get()->RayCast(&hit, {ToBox2d(from), ToBox2d(to), 1}, identity, 0)) return {};
    return hit.fraction * Distance(from, to);
}

bool Nearer(const CastHit& a, const CastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->Id() < b.collider->Id();
}

}  // namespace

void Collider::Describe(Fields& fields) {
    fields("size", size);
    fields("radius", radius);
    fields("offset", offset);
}

void Collider::OnEnable() {
    layerMembers = &Engine::Local<Layers>()[Object().layer];
    layerMembers->push_back(this);
}

void Collider::OnDisable() {
    std::erase(*layerMembers, this);
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, std::string_view layer) {
    CastHit first[1];
    Linecast(point, point, layer, first);
    return first[0].collider;
}

std::span<CastHit> Physics::Linecast(Vec2 from, Vec2 to, std::string_view layer, std::span<CastHit> hits) {
    const Layers& layers = Engine::Local<Layers>();
    const auto members = layers.find(layer);
    if (members == layers.end()) return {};

    const Vec2 middle = (from + to) / 2.f, halfSpan = glm::abs(to - from) / 2.f;
    size_t count = 0;
    for (Collider* collider : members->second) {
        if (!MayTouch(*collider, middle, halfSpan)) continue;
        const std::optional<float> distance = DistanceTo(*collider, from, to);
        if (!distance) continue;

        // Sinks into place; whatever is farthest drops off the end.
        CastHit hit{collider, *distance};
        for (CastHit& kept : hits.first(count)) {
            if (Nearer(hit, kept)) std::swap(hit, kept);
        }
        if (count < hits.size()) hits[count++] = hit;
    }
    return hits.first(count);
}

std::span<CastHit> Physics::Raycast(Vec2 from, Vec2 direction, float length, std::string_view layer,
                                    std::span<CastHit> hits) {
    return Linecast(from, from + Normalized(direction) * length, layer, hits);
}

}  // namespace qb
