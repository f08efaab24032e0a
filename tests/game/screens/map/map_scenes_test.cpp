/*
 * Runs the scenes that show levels, from the title to the full and the static map, and checks what
 * a player would see there. Progress is written to world.settings, which the scenes read when they
 * load or when LevelsMap is reset, so stars are stored before either. Tests that look at the
 * picture itself make the display visible first and search the quads of the last frame drawn. Two
 * tests at the end build single objects with Make instead of loading a scene.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/text/world_text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "game/flow/level_manager.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/map/background.h"
#include "game/screens/map/map_camera.h"
#include "game/screens/map/map_test.h"
#include "game/screens/map/static_map_play.h"
#include "game/screens/sound/sound_base.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

class MapScenes : public MapTest {
protected:
    MapScenes() {
        world.settings.SetInt("Lauched", 2);
        world.settings.SetInt("npa", 0);
    }

    void Load(const std::string& scene) {
        engine->LoadScene(scene);
        RunFrames(2);
    }

    // Looks at the last picture, so after moving the camera a frame has to run before this tells
    // anything new. Sprites are recognised by the prefix of their name, and a quad counts by its
    // bounding box.
    bool GroundLiesUnder(Vec2 pixel) const {
        return std::ranges::any_of(world.display.lastPicture.Quads(), [&](const Quad& quad) {
            return quad.sprite.Name().starts_with("ground_") &&
                   BoundsOf(kWholePicture, quad.place).Contains(pixel);
        });
    }
};

TEST_F(MapScenes, EachOfSixtyNodesShowsItsNumberOnceHoweverOftenTheMapIsShown) {
    Load("game");
    LevelManager::THIS->SetGameStatus(GameState::Map);
    RunFrames(1);

    ASSERT_EQ(LevelsMap::GetMapLevels().size(), 60u);
    for (int number = 1; number <= 60; ++number) {
        // Collects every number below the node, so one added by a second showing would make the
        // size 2.
        const auto labels = Node(number).Object().GetComponentsInChildren<WorldText>();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->text, std::to_string(number));
    }
}

TEST_F(MapScenes, TheMapFillsEveryWindowAndShowsEveryNode) {
    world.display.visible = true;
    Load("game");
    MapCamera& view = *Scene::FindFirst<MapCamera>();

    for (const Vec2i size :
         {Vec2i(480, 1040), Vec2i(1024, 768), Vec2i(1920, 1080), Vec2i(1380, 520), Vec2i(3440, 1440)}) {
        world.display.size = size;
        for (const Ref<MapLevel>& node : LevelsMap::GetMapLevels()) {
            const Vec2 middle = node->Object().Position();
            view.SetPosition(middle);
            const Rect shown = view.Camera->VisibleRect();
            // Two opposite corners inside the view mean that the whole square around the node is
            // inside.
            EXPECT_TRUE(shown.Contains(middle - node->radius) && shown.Contains(middle + node->radius))
                << node->Name() << " at width " << size.x;
        }
        // Positions far outside the bounds push the view into two opposite corners of its range,
        // where a gap in the ground would show first. Pixel zero and the pixel at the window's
        // size are the picture's own opposite corners.
        for (const float farOut : {-999.f, 999.f}) {
            view.SetPosition(Vec2(farOut));
            RunFrames(1);
            EXPECT_TRUE(GroundLiesUnder(kZero) && GroundLiesUnder(size)) << "at width " << size.x;
        }
    }
}

// The camera follows the character up and down only, and a window narrower than the map was laid out for
// sees as wide, so the column of nodes and the region's sign stay whole and in the middle.
TEST_F(MapScenes, TheCharacterKeepsTheMapFramedSideways) {
    Load("game");
    LevelManager::THIS->SetGameStatus(GameState::Map);
    RunFrames(1);
    MapCamera& view = *Scene::FindFirst<MapCamera>();
    std::vector<float> widths;
    // At 400 by 900 the view must be 2.25 times as high as it is wide, at 540 by 960 only 1.78
    // times, so equal widths need a larger orthographic size in the first window.
    for (const Vec2i size : {Vec2i(400, 900), Vec2i(540, 960)}) {
        world.display.size = size;
        RunFrames(1);
        widths.push_back(view.Camera->VisibleRect().Size().x);
        for (int reached = 2; reached <= 8; ++reached) {
            SCOPED_TRACE(testing::Message() << size.x << " level " << reached);
            // Levels 1 to reached - 1 get a star each, so the character belongs on level reached:
            // for 4 the list is {1, 1, 1}. Reset makes the loaded map read the new stars.
            StoreStars(std::vector(reached - 1, 1));
            LevelsMap::_instance->Reset();
            RunFrames(1);
            EXPECT_EQ(view.Object().Position().x, 0);
        }
    }
    EXPECT_NEAR(widths[0], widths[1], 1e-3)
        << "a narrower window sees the map as wide, clear of the side buttons";
}

TEST_F(MapScenes, ThePointerDragsTheMapSidewaysAsFarAsItsBounds) {
    world.display.visible = true;
    Load("game");
    LevelManager::THIS->SetGameStatus(GameState::Map);
    RunFrames(1);
    MapCamera& view = *Scene::FindFirst<MapCamera>();
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(size.x);
        world.display.size = size;
        RunFrames(2);
        // Read after the frames above, because the camera's size can change with the window.
        const float width = 2 * view.Camera->orthographicSize * static_cast<float>(size.x) / size.y;
        for (const float direction : {-1.f, 1.f}) {
            // Starts on the side opposite to the direction, so the stroke stays inside the window.
            // At 540 wide and direction 1 it runs from 270 - 162 = 108 to 432.
            const Vec2 from = Vec2(size) / 2.f - Vec2(direction * size.x * 0.3f, 0);
            for (int drag = 0; drag < 3; ++drag)
                world.input.Drag(from, from + Vec2(direction * size.x * 0.6f, 0));
            RunSeconds(2);
            const float x = view.Object().Position().x;
            // The map follows the pointer, so the camera goes the other way: a drag to the right
            // ends at the left bound. Three strokes of 0.6 of a width make 1.8 widths before any
            // coasting.
            EXPECT_FLOAT_EQ(x, direction > 0 ? view.Bounds.min.x + width : view.Bounds.max.x - width);
            EXPECT_TRUE(GroundLiesUnder(kZero) && GroundLiesUnder(size));
        }
    }
}

TEST_F(MapScenes, TheStaticMapOffersTheReachedLevelOnItsRegionsPicture) {
    const auto picture = [] {
        return Scene::FindFirst<BackgroundsForStaticMap>()->GetComponent<Image>()->sprite.Name();
    };
    // Stars on levels 1 to 20 make 21 the reached level. It lies in another region than 20, which
    // the two picture names below rely on.
    StoreStars(std::vector(20, 1));
    Load("gameStatic");
    const Ref<StaticMapPlay> play = Scene::FindFirst<StaticMapPlay>();
    EXPECT_EQ(play->text->text, "Level 21");
    EXPECT_EQ(picture(), "background_riverside");

    LocalizationManager::LoadLanguage("Chinese (Simplified)");
    // Switching the button off and on makes it write its text again, now in the chosen language.
    play->Object().SetActive(false);
    play->Object().SetActive(true);
    EXPECT_EQ(play->text->text, "关卡 21");

    // Without its star, level 20 is the reached one again, and Reset alone has to change the
    // picture, without a new load.
    world.settings.DeleteKey(LevelStarsKey(20));
    Map().Reset();
    EXPECT_EQ(picture(), "background_orchard");
    ASSERT_TRUE(ClickUi(world.input, &play->Object()));
    EXPECT_EQ(world.settings.GetInt("OpenLevel"), 20);
}

TEST_F(MapScenes, TheTitlesButtonClicksAndLeadsToTheMap) {
    Load("login");
    RunSeconds(1);
    ASSERT_TRUE(ClickUi(world.input, "AuthManager/LoginMenu/Buttons/Guest"));
    RunFrames(3);
    // Exactly one entry, so a click that sounded twice would fail here too.
    EXPECT_THAT(world.audio.oneShots, testing::ElementsAre("Sound/Effects/click"));
    EXPECT_TRUE(LevelsMap::_instance);
    EXPECT_TRUE(SoundBase::Instance) << "the game's own takes over from the title's";
    TakeErrors();  // there is no server
}

TEST_F(MapScenes, ALevelButtonOpensOnceTheLevelBeforeHasAScore) {
    // Builds a fresh button on each call, since the state is taken from the settings at the start.
    // The result is the label's text followed by the names of the active children, in order.
    const auto button = [&] {
        const Ref<SceneObject> made = Make(R"({
            "components": { "RectTransform": {}, "Label": "?",
                            "Level": { "number": 2, "label": ".", "lockimage": "Lock" } },
            "children": [ { "name": "Lock" }, { "name": "Star1", "active": false },
                          { "name": "Star2", "active": false }, { "name": "Star3", "active": false } ] })");
        RunFrames(1);
        std::string shown = made->GetComponent<Label>()->text;
        for (const Ref<SceneObject>& child : made->Children()) {
            if (child->ActiveSelf()) shown += " " + child->name;
        }
        return shown;
    };
    // The label keeps the question mark it was made with, and the lock stays on.
    EXPECT_EQ(button(), "? Lock");
    world.settings.SetInt(BestScoreKey(1), 1);
    StoreStars({1, 2});
    EXPECT_EQ(button(), "2 Star1 Star2");
}

TEST_F(MapScenes, TheCharacterCheersAtACombo) {
    const Ref<Animator> animator = Make(R"({ "include": "Hud/Character" })")->GetComponent<Animator>();
    // Lets the animator settle before the event is raised; the cheer must then end by itself.
    RunFrames(2);
    LevelManager::OnCombo.Raise();
    RunFrames(2);
    EXPECT_EQ(animator->State(), "Cool");
    RunSeconds(2);
    EXPECT_EQ(animator->State(), "Game");
}

}  // namespace
}  // namespace qb
