/*
 * Turns the waypoints into the row of points that makes up the path. Outline visits them in order
 * and, for a curved path, fills each gap from GetDivededPoints, which feeds a spline with the four
 * waypoints that GetSplinePointIndexes picks. OnCreate collects the waypoints from the nodes when
 * none are given.
 */
#include "game/screens/map/path.h"

#include "engine/resources/fields.h"
#include "game/screens/map/map_level.h"
#include "game/screens/map/spline_curve.h"

namespace qb {
namespace {

constexpr int kStepsPerCurve = 10;

}  // namespace

void Path::Describe(Fields& fields) {
    fields("Waypoints", Waypoints);
    fields("IsCurved", IsCurved);
}

void Path::OnCreate() {
    if (!Waypoints.empty()) return;
    auto nodes = Object().GetComponentsInChildren<MapLevel>();
    // Waypoints must follow the level numbers, whatever order the nodes have in the scene.
    std::ranges::stable_sort(nodes, {}, [](const Ref<MapLevel>& node) { return node->Number; });
    for (const Ref<MapLevel>& node : nodes) Waypoints.push_back(node->PathPivot);
}

std::array<int, 4> Path::GetSplinePointIndexes(int baseInd, bool isForwardDirection) const {
    const int step = isForwardDirection ? 1 : -1;
    const auto within = [&](int index) {
        return std::clamp(index, 0, static_cast<int>(Waypoints.size()) - 1);
    };
    // At the ends the outermost waypoint is repeated: of five, index 0 forwards gives 0, 0, 1, 2
    // and index 3 gives 2, 3, 4, 4. `baseInd` itself isn't clamped and must be valid.
    return {within(baseInd - step), baseInd, within(baseInd + step), within(baseInd + 2 * step)};
}

std::vector<Vec2> Path::GetDivededPoints(int ind) const {
    const std::array<int, 4> indexes = GetSplinePointIndexes(ind, true);
    const auto control = [&](int which) { return Waypoints.at(indexes[which])->Position(); };
    SplineCurve curve;
    curve.ApplyPoints(control(0), control(1), control(2), control(3));

    std::vector<Vec2> points;
    for (int step = 0; step <= kStepsPerCurve; ++step) {
        points.push_back(curve.GetPoint(static_cast<float>(step) / kStepsPerCurve));
    }
    return points;
}

std::vector<Vec2> Path::Outline() const {
    std::vector<Vec2> outline;
    const int count = static_cast<int>(Waypoints.size());
    for (int index = 0; index < count; ++index) {
        outline.push_back(Waypoints[index]->Position());
        if (!IsCurved || index == count - 1) continue;
        const std::vector<Vec2> curve = GetDivededPoints(index);
        // The loop adds the waypoints itself, so both ends of the curve are dropped to avoid
        // doubles. Three waypoints give 3 + 2 * 9 = 21 points.
        outline.insert(outline.end(), curve.begin() + 1, curve.end() - 1);
    }
    return outline;
}

}  // namespace qb
