#include "engine/physics/collider.h"

#include <box2d/b2_collision.h>

#include <unordered_map>

#include "engine/engine.h"
#include "engine/physics/shape.h"
#include "engine/resources/fields.h"

namespace qb {

// The enabled colliders of one layer, and a grid of square cells that lists each where its bounds reach, so
// that a query looks only at those near it. A collider whose object moves is placed anew at the next query.
struct PhysicsLayer {
    static constexpr float kCell = 1;
    // Beyond this, a collider or a query skips the grid.
    static constexpr int kMostCells = 64;

    std::vector<Collider*> members;  // in no order
    std::vector<Collider*> moved, placing;
    std::unordered_map<std::int64_t, std::vector<Collider*>> cells;
    std::vector<Collider*> large;
    std::uint32_t queries = 0;

    static std::int64_t Key(int x, int y) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
    }
    // The cells from `low` to `high`; none when the span is too large or not a number.
    static bool CellsOf(Vec2 low, Vec2 high, Vec2i& first, Vec2i& last) {
        constexpr float kFarthest = 1e6f;
        const Vec2 from = glm::floor(low / kCell), to = glm::floor(high / kCell);
        const Vec2 span = to - from + 1.f;
        const bool fits = span.x * span.y <= kMostCells && std::abs(from.x) < kFarthest &&
                          std::abs(from.y) < kFarthest && std::abs(to.x) < kFarthest &&
                          std::abs(to.y) < kFarthest;
        if (!fits) return false;
        first = Vec2i(from), last = Vec2i(to);
        return true;
    }

    void Place(Collider& collider);
    void Unplace(Collider& collider);
    void PlaceMoved();
    // Each collider listed in those cells, once, and the large ones.
    template <class Visit>
    void ForEachNear(Vec2i first, Vec2i last, Visit visit) {
        const std::uint32_t query = ++queries;
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) {
                const auto cell = cells.find(Key(x, y));
                if (cell == cells.end()) continue;
                for (Collider* collider : cell->second) {
                    if (std::exchange(collider->lastQuery, query) != query) visit(collider);
                }
            }
        }
        for (Collider* collider : large) visit(collider);
    }
};

namespace {

// The enabled colliders by layer.
using Layers = std::map<std::string, PhysicsLayer, std::less<>>;

// Generous, so that the grid never leaves out a collider that the exact test below lets in.
constexpr float kCellMargin = 1e-3f;

// Half the side of a square, centred on the collider's middle, that holds all of it.
float ReachOf(const Collider& collider, const Affine& placement) {
    const Vec2 local = collider.radius > 0 ? Vec2(collider.radius) : collider.size / 2.f;
    const Vec2 axes = glm::abs(placement.xAxis) + glm::abs(placement.yAxis);
    return std::max(local.x, local.y) * std::max(axes.x, axes.y);
}

// A cheap test that spares nearly every collider the exact one.
bool MayTouch(const Collider& collider, Vec2 middle, Vec2 halfSpan) {
    const Affine& placement = collider.Object().ToWorld();
    const float reach = ReachOf(collider, placement);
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

void PhysicsLayer::Place(Collider& collider) {
    const Affine& placement = collider.Object().ToWorld();
    const float reach = ReachOf(collider, placement) + kCellMargin;
    const Vec2 middle = placement(collider.offset),
               margin(reach + std::abs(middle.x) * kCellMargin, reach + std::abs(middle.y) * kCellMargin);
    Vec2i first, last;
    const bool tooLarge = !CellsOf(middle - margin, middle + margin, first, last);
    collider.movedSincePlaced = false;
    // A move within the same cells leaves the lists alone: no query depends on their order.
    if (collider.placed && collider.inLargeList == tooLarge &&
        (tooLarge || (first == collider.firstCell && last == collider.lastCell)))
        return;

    Unplace(collider);
    collider.placed = true;
    collider.inLargeList = tooLarge;
    if (tooLarge) return large.push_back(&collider);
    collider.firstCell = first;
    collider.lastCell = last;
    for (int x = collider.firstCell.x; x <= collider.lastCell.x; ++x) {
        for (int y = collider.firstCell.y; y <= collider.lastCell.y; ++y)
            cells[Key(x, y)].push_back(&collider);
    }
}

void PhysicsLayer::Unplace(Collider& collider) {
    if (!std::exchange(collider.placed, false)) return;
    if (collider.inLargeList) {
        std::erase(large, &collider);
        return;
    }
    for (int x = collider.firstCell.x; x <= collider.lastCell.x; ++x) {
        for (int y = collider.firstCell.y; y <= collider.lastCell.y; ++y)
            std::erase(cells.find(Key(x, y))->second, &collider);
    }
}

void PhysicsLayer::PlaceMoved() {
    std::swap(placing, moved);
    for (Collider* collider : placing) {
        if (collider->movedSincePlaced) Place(*collider);
    }
    placing.clear();
}

void Collider::OnEnable() {
    layer = &Engine::Local<Layers>()[Object().layer];
    layer->members.push_back(this);
    Object().colliders.push_back(this);
    Moved();
}

void Collider::OnDisable() {
    std::erase(layer->members, this);
    std::erase(layer->moved, this);
    std::erase(Object().colliders, this);
    layer->Unplace(*this);
    movedSincePlaced = false;
}

void Collider::Moved() {
    if (!layer || !Running() || std::exchange(movedSincePlaced, true)) return;
    layer->moved.push_back(this);
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, std::string_view layer) {
    CastHit first[1];
    Linecast(point, point, layer, first);
    return first[0].collider;
}

std::span<CastHit> Physics::Linecast(Vec2 from, Vec2 to, std::string_view layer, std::span<CastHit> hits) {
    Layers& layers = Engine::Local<Layers>();
    const auto found = layers.find(layer);
    if (found == layers.end()) return {};
    PhysicsLayer& members = found->second;
    members.PlaceMoved();

    const Vec2 middle = (from + to) / 2.f, halfSpan = glm::abs(to - from) / 2.f;
    size_t count = 0;
    const auto consider = [&](Collider* collider) {
        if (!MayTouch(*collider, middle, halfSpan)) return;
        const std::optional<float> distance = DistanceTo(*collider, from, to);
        if (!distance) return;

        // Sinks into place; whatever is farthest drops off the end. The hits are the same in any order.
        CastHit hit{collider, *distance};
        for (CastHit& kept : hits.first(count)) {
            if (Nearer(hit, kept)) std::swap(hit, kept);
        }
        if (count < hits.size()) hits[count++] = hit;
    };

    Vec2i first, last;
    const Vec2 margin = halfSpan + kCellMargin + glm::abs(middle) * kCellMargin;
    if (!PhysicsLayer::CellsOf(middle - margin, middle + margin, first, last)) {
        for (Collider* collider : members.members) consider(collider);
        return hits.first(count);
    }
    members.ForEachNear(first, last, consider);
    return hits.first(count);
}

std::span<CastHit> Physics::Raycast(Vec2 from, Vec2 direction, float length, std::string_view layer,
                                    std::span<CastHit> hits) {
    return Linecast(from, from + Normalized(direction) * length, layer, hits);
}

}  // namespace qb
