/*
 * Builds small scenes from JSON, changes the simulated display and checks, one frame later, what
 * the layout components have made of it. The fixture registers the components before a test body
 * runs, since the JSON refers to them by name. A frame has to come between a change and its check,
 * because the expectations read the state that RunFrames leaves.
 */
#include "app/components/components.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/grid_layout.h"
#include "support/engine_test.h"

namespace qb {
namespace {

class OrientationTest : public EngineTest {
protected:
    OrientationTest() { AddAllComponents(resources.components); }
};

TEST_F(OrientationTest, HandlesAndActivatorsFollowATurnOfTheScreen) {
    const Ref<SceneObject> root = Make(R"({
      "components": {
        "OrientationListener": {}, "Camera": {}, "OrientationCameraHandle": { "mainCamera": "." },
        "OrientationActivator": { "verticalObjects": [{ "object": "Canvas", "component": "Canvas" }] },
        "OrientationHandle": { "list": [{ "obj": ["Canvas/Box"], "list": [
          { "orientation": "Portrait", "rectTransform": [1, 2, 30, 40] },
          { "orientation": "LandscapeLeft", "rectTransform": [5, 6, 70, 80] } ] }] } },
      "children": [{ "include": "UI/Canvas", "components": { "CanvasActivator": {} },
                     "children": [{ "name": "Box", "components": { "RectTransform": {} } }] }] })");
    const auto canvas = root->Get("Canvas").GetComponent<Canvas>();
    const auto box = root->Get("Canvas/Box").GetComponent<RectTransform>();

    world.display.size = {1920, 1080};
    RunFrames(1);
    // Both expected sizes keep half the visible width at 3.75 units: 2.1094 * 1920 / 1080 here,
    // 6.6667 * 1080 / 1920 after the turn.
    EXPECT_NEAR(Camera::Main()->orthographicSize, 2.1094, 1e-3);
    EXPECT_EQ(box->AnchoredPosition(), Vec2(5, 6));
    EXPECT_EQ(canvas->match, 0);
    EXPECT_FALSE(canvas->Enabled());

    world.display.size = {1080, 1920};
    RunFrames(1);
    EXPECT_NEAR(Camera::Main()->orthographicSize, 6.6667, 1e-3);
    EXPECT_EQ(box->Size(), Vec2(30, 40));
    EXPECT_EQ(canvas->match, 1);
    EXPECT_TRUE(canvas->Enabled());
}

TEST_F(OrientationTest, GridCellsAreSizedByTheChildrenShown) {
    const Ref<SceneObject> grid =
        Make(R"({ "components": { "RectTransform": {}, "GridLayout": {}, "ProportionalScaleUI": {} },
                  "children": [{ "name": "Hidden", "active": false }] })");
    // The check comes before the new cell, so the first 280 belongs to no cell, the next to one
    // and 130 to five. Counting the inactive child would shift the numbers by one place.
    for (const float side : {280, 280, 140, 150, 150, 130}) {
        RunFrames(1);
        EXPECT_EQ(grid->GetComponent<GridLayout>()->CellSize(), Vec2(side));
        SceneObject::Create("Cell", grid);
    }
}

}  // namespace
}  // namespace qb
