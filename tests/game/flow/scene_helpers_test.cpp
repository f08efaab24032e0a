/*
 * Checks small helper components that work from scene data alone: timed removal, an action on
 * enabling, the frame rate display and the loading of a scene.
 */
#include "engine/ui/graphics/label.h"
#include "game/support/level_test.h"

namespace qb {
namespace {

using SceneHelpersTest = LevelTest;

TEST_F(SceneHelpersTest, AnObjectCanActWhenShownAndRemoveItself) {
    const Ref<SceneObject> object = Make(R"json({
        "components": { "AutoDestroy": 1, "OnEnableAction": "Child:SetActive(true)" },
        "children": [{ "name": "Child", "active": false }] })json");
    // No frame has run yet, so the action took place while the object was being made.
    EXPECT_TRUE(object->Get("Child").Active());
    // The lifetime is 1 second: still there at 0.9, gone at 1.1.
    RunSeconds(0.9);
    EXPECT_TRUE(object);
    RunSeconds(0.2);
    EXPECT_FALSE(object);
}

TEST_F(SceneHelpersTest, TheFrameRateIsShownAndTheMapSceneLoaded) {
    const Ref<SceneObject> display = Template::Load("Prefabs/FPSDisplay").Instantiate();
    RunSeconds(2);
    // 1000 ms divided by 60 frames gives 16.7.
    EXPECT_EQ(display->GetComponentInChildren<Label>()->text, "16.7 ms (60 fps)");

    Make(R"({ "components": { "EffectScene": {} } })");
    RunFrames(1);
    EXPECT_EQ(Scene::Name(), "game");
}

}  // namespace
}  // namespace qb
