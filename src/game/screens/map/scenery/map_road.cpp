/*
 * Stamps each coat's sprite at even distances along the path's outline. The places are worked out
 * at the first draw and kept in the coat, so later changes to the path or step don't show.
 */
#include "game/screens/map/scenery/map_road.h"

#include "engine/render/draw_list.h"
#include "engine/resources/fields.h"
#include "game/screens/map/path.h"

namespace qb {
namespace {

// What is left of a step carries over the corner: with step 0.4 and two pieces of length 1, the
// stamps stand at 0, 0.4 and 0.8, then 0.2 into the second piece. A piece of length 0 gets no
// stamp, so nothing is divided by zero.
std::vector<Vec2> PointsAlong(const std::vector<Vec2>& line, float step) {
    std::vector<Vec2> points;
    float along = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const float length = Distance(line[i - 1], line[i]);
        for (; along < length; along += step) points.push_back(Lerp(line[i - 1], line[i], along / length));
        along -= length;
    }
    return points;
}

}  // namespace

void MapRoad::Coat::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("color", color);
    fields("scale", scale);
    fields("offset", offset);
    if (const std::optional<Value> written = fields.Take("step")) {
        step = written->As<float>();
        // With a step of 0, PointsAlong would never reach the end of a piece.
        if (step <= 0) written->Fail("expected a length above 0");
    }
}

void MapRoad::Describe(Fields& fields) {
    fields("path", path);
    fields("coats", coats);
    Renderer::Describe(fields);
}

void MapRoad::Draw(DrawList& list) {
    for (Coat& coat : coats) {
        if (coat.stamps.empty()) coat.stamps = PointsAlong(path->Outline(), coat.step);
        const Rect bounds = coat.sprite.BoundsAt(coat.sprite.Size() * coat.scale);
        for (const Vec2 stamp : coat.stamps) {
            list.Add(coat.sprite, bounds, {.origin = stamp + coat.offset}, coat.color);
        }
    }
}

}  // namespace qb
