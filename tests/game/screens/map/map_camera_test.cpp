/*
 * Drives the map camera and the path curve inside the small scene that MapTest writes. The fixture
 * loads that scene for each test; the camera tests then set bounds directly or feed pointer events
 * to world.input, let frames run and read the camera object's position. The path test uses the
 * same scene only as a place to build four waypoints.
 */
#include "game/screens/map/map_camera.h"

#include "game/screens/map/map_test.h"
#include "game/screens/map/path.h"

namespace qb {
namespace {

class MapView : public MapTest {
protected:
    MapView() { LoadMap(); }

    static MapCamera& View() { return *Scene::FindFirst<MapCamera>(); }
    static float Height() { return View().Object().Position().y; }
    static float Across() { return View().Object().Position().x; }
};

// With orthographicSize 5 the view is 10 units high, so 1080 by 1920 pixels make it 10 * 1080 /
// 1920 = 5.625 wide. Sideways the limit is 10 - 5.625 = 4.375; up and down it is half a height, 20
// - 5 = 15.
TEST_F(MapView, BoundsKeepAWholeViewWidthFromTheSides) {
    world.display.size = {1080, 1920};
    View().Bounds = {{-10, -20}, {10, 20}};
    EXPECT_EQ(View().ApplyBounds({99, -99}), Vec2(4.375f, -15));
    EXPECT_EQ(View().ApplyBounds({-99, 99}), Vec2(-4.375f, 15));

    // Too narrow for those margins: the middle, never one side.
    View().Bounds = {{-2, -20}, {2, 20}};
    EXPECT_EQ(View().ApplyBounds({1, 1}), Vec2(0, 1));
    EXPECT_EQ(View().ApplyBounds({-9, 1}), Vec2(0, 1));
}

TEST_F(MapView, TheMapFollowsADragAndCoastsToRest) {
    // One world unit is 96 pixels.
    world.input.Press({100, 500});
    world.input.MoveTo({100, 404});
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Height(), 1);

    world.input.Release({100, 404});
    RunSeconds(2);
    const float rest = Height();
    EXPECT_NEAR(rest, 9, 0.01);
    // Exact equality after one more frame shows that the map has stopped, not just slowed down.
    RunFrames(1);
    EXPECT_EQ(Height(), rest);
}

TEST_F(MapView, TheMapDragsSidewaysUpToItsBounds) {
    world.input.Press({300, 500});
    world.input.MoveTo({204, 500});
    RunFrames(3);
    EXPECT_FLOAT_EQ(Across(), 1);
    world.input.Release({204, 500});

    // A whole view's width, 5.625 units, from the right of the box.
    for (int drag = 0; drag < 4; ++drag) world.input.Drag({500, 500}, {40, 500});
    // Each drag is worth 460 / 96, about 4.8 units, so the four pass the limit even without
    // coasting.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Across(), 14.375f);
}

TEST_F(MapView, ACoastingMapStopsWhileGameTimeStandsStill) {
    world.input.Press({100, 500});
    world.input.MoveTo({100, 404});
    world.input.Release({100, 404});
    RunFrames(2);
    Time::SetScale(0);
    const float stopped = Height();
    RunSeconds(1);
    EXPECT_EQ(Height(), stopped);
    Time::SetScale(1);
}

TEST_F(MapView, ADragOverAMenuLeavesTheMapAlone) {
    Make(R"({ "include": "UI/Canvas", "children": [ { "include": "UI/Dim" } ] })");
    world.input.Drag({100, 500}, {100, 300});
    RunSeconds(1);
    EXPECT_EQ(Height(), 0);
}

TEST_F(MapView, ThePathCurvesFromWaypointToWaypoint) {
    const auto path = Make(R"({
        "components": { "Path": { "IsCurved": true, "Waypoints": ["A", "B", "C", "D"] } },
        "children": [ { "name": "A", "position": [0, 0] }, { "name": "B", "position": [0, 8] },
                      { "name": "C", "position": [8, 8] }, { "name": "D", "position": [8, 0] } ] })")
                          ->GetComponent<Path>();

    // The order is before, from, to, after. At the ends of the path the missing neighbour is
    // replaced by the end point itself.
    EXPECT_THAT(path->GetSplinePointIndexes(0, true), testing::ElementsAre(0, 0, 1, 2));
    EXPECT_THAT(path->GetSplinePointIndexes(1, false), testing::ElementsAre(2, 1, 0, 0));
    const std::vector<Vec2> curve = path->GetDivededPoints(1);
    ASSERT_EQ(curve.size(), 11u);
    EXPECT_EQ(curve[0], Vec2(0, 8));
    // Halfway, the spline weighs its points as (-A + 9B + 9C - D) / 16, which gives y = (72 + 72)
    // / 16 = 9, above both B and C.
    EXPECT_EQ(curve[5], Vec2(4, 9));
    EXPECT_EQ(curve[10], Vec2(8, 8));
    // Three stretches of ten steps share their joints: 3 * 10 + 1.
    EXPECT_EQ(path->Outline().size(), 31u);
}

}  // namespace
}  // namespace qb
