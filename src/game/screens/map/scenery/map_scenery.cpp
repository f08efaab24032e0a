/*
 * Plants a region's props once, when it first comes near the view, and draws them from back to
 * front. Plant sets the landmarks, then lets Scatter try random places for each growth, and
 * HasRoomFor turns down those too close to earlier props, the road or a clearing. One generator,
 * started from the seed, serves all growths in turn, so changing one growth can move those after
 * it.
 */
#include "game/screens/map/scenery/map_scenery.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/resources/fields.h"
#include "game/screens/map/path.h"

namespace qb {
namespace {

// From the middle of the road; it leaves the nodes and their stars uncovered.
constexpr float kRoadClearance = 0.56f;
// The share of a picture's width that is solid enough to hide something.
constexpr float kSolidWidth = 0.75f;
// Groves stand where the noise is above this.
constexpr float kGroveThreshold = 0.44f;
// No prop reaches further out of its area.
constexpr Vec2 kLongestOverhang{2, 4};

// The clamp finds the rectangle's nearest point to `point`; inside it the distance is 0.
float DistanceTo(const Rect& rect, Vec2 point) {
    return Distance(point, glm::clamp(point, rect.min, rect.max));
}

// Empty in a clearing.
Sprite GroveKind(const std::vector<Sprite>& kinds, Vec2 place, float groveSize) {
    // Noise and patch depend on the place alone, so the scenery's seed doesn't move the groves.
    const Vec2 cell = place / groveSize;
    if (PerlinNoise(cell.x, cell.y) < kGroveThreshold) return {};
    const Vec2i patch(glm::floor(cell));
    // Seeded by the patch, so all feet in it get the same kind. With groveSize 4, the foot (9, 5)
    // falls in patch (2, 1) and the seed is 2 * 1009 + 1 = 2019.
    return Random(patch.x * 1009 + patch.y).Pick(kinds);
}

}  // namespace

void MapScenery::Landmark::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("at", at);
    fields("scale", scale);
}

void MapScenery::Growth::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("density", density);
    fields("scale", scale);
    fields("groveSize", groveSize);
    fields("spacing", spacing);
}

void MapScenery::Describe(Fields& fields) {
    fields("path", path);
    fields("area", area);
    fields("seed", seed);
    fields("landmarks", landmarks);
    fields("growth", growth);
    fields("clearings", clearings);
    Renderer::Describe(fields);
}

Rect MapScenery::Prop::Bounds() const {
    // Only the width shrinks; the full height counts as solid.
    const Rect solid = sprite.BoundsAt(sprite.Size() * scale * Vec2(kSolidWidth, 1));
    return {foot + solid.min, foot + solid.max};
}

void MapScenery::Draw(DrawList& list) {
    // Feet stay inside the area but pictures reach beyond it, so the test against the view needs
    // the margin. A region out of view isn't even planted.
    const Rect reach{area.min - kLongestOverhang, area.max + kLongestOverhang};
    if (!reach.Overlaps(Camera::Main()->VisibleRect())) return;

    // Planted on first sight, so that loading the scene costs nothing.
    if (props.empty()) Plant();
    for (const Prop& prop : props) {
        // A negative x scale flips the picture about its foot, which stays in place.
        const Affine place{{prop.mirrored ? -prop.scale : prop.scale, 0}, {0, prop.scale}, prop.foot};
        list.Add(prop.sprite, prop.sprite.Bounds(), place);
    }
}

void MapScenery::Plant() {
    // Landmarks go in first and untested, because growth is checked only against props that
    // already stand.
    for (const Landmark& landmark : landmarks) {
        for (const Vec2 foot : landmark.at) {
            props.push_back(
                {.sprite = landmark.sprite, .foot = foot, .scale = landmark.scale, .landmark = true});
        }
    }
    const std::vector<Vec2> road = path->Outline();
    Random random(seed);
    for (const Growth& kind : growth) Scatter(kind, road, random);
    // A higher foot is further back and must be drawn first. Feet at the same height keep their
    // order of planting.
    std::ranges::stable_sort(props, std::greater(), [](const Prop& prop) { return prop.foot.y; });
}

void MapScenery::Scatter(const Growth& kind, const std::vector<Vec2>& road, Random& random) {
    // Density 0.5 on an area of 10 by 6 makes 30 attempts. Refused ones aren't repeated, so fewer
    // props may stand.
    const int attempts = RoundToInt(kind.density * area.Size().x * area.Size().y);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Braces evaluate from left to right, here and for the prop below, which fixes the order
        // of the random draws. As function arguments they could be drawn in another order, and the
        // same seed could give another picture.
        const Vec2 foot{random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
        const Prop prop{.sprite = kind.groveSize > 0 ? GroveKind(kind.sprites, foot, kind.groveSize)
                                                     : random.Pick(kind.sprites),
                        .foot = foot,
                        .scale = random.Range(kind.scale.x, kind.scale.y),
                        .mirrored = random.Value() < 0.5f};
        // An empty sprite means that the foot fell in a clearing between groves.
        if (prop.sprite && HasRoomFor(prop, kind.spacing, road)) props.push_back(prop);
    }
}

bool MapScenery::HasRoomFor(const Prop& prop, float spacing, const std::vector<Vec2>& road) const {
    const Rect bounds = prop.Bounds();
    const auto crowds = [&](const Prop& other) {
        // Props with feet further apart than the tallest overhang are taken not to touch, whatever
        // their spacing.
        if (Distance(prop.foot, other.foot) > kLongestOverhang.y) return false;
        const Rect theirs = other.Bounds();
        const bool inFront = prop.foot.y < other.foot.y;
        // Growth may stand behind a landmark but not cover it.
        if (other.landmark && inFront && bounds.Overlaps(theirs)) return true;
        // What stands behind a thing as tall as itself would only be hidden.
        if (!inFront && theirs.Contains(bounds.Center())) return true;
        // Half the sum of the widths is where the two just touch: widths 1 and 2 with spacing 0.5
        // need 0.5 * 3 / 2 = 0.75 units between the feet.
        return Distance(prop.foot, other.foot) < spacing * (bounds.Size().x + theirs.Size().x) / 2;
    };
    return std::ranges::none_of(props, crowds) &&
           std::ranges::none_of(clearings, [&](const Rect& clearing) { return clearing.Overlaps(bounds); }) &&
           std::ranges::none_of(road, [&](Vec2 point) { return DistanceTo(bounds, point) < kRoadClearance; });
}

}  // namespace qb
