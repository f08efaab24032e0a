/*
 * Starts levels in windows of many shapes and checks that the board stays large, whole and clear
 * of the interface. Tests change world.display, let frames or seconds pass, then turn world
 * rectangles into screen ones through the main camera and compare them with the safe area and the
 * interface. The rectangles are worked out anew at each call, so a check made before the camera
 * has settled measures the old fit.
 */
#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/ui/graphics/graphic.h"
#include "game/screens/orientation/canvas_helper.h"
#include "game/screens/orientation/orientation_game_camera_handle.h"
#include "game/support/level_test.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

constexpr Vec2i kWindows[] = {{540, 960}, {480, 1040}, {1024, 768}, {1920, 1080}, {1280, 720}, {800, 800}};
constexpr float kCellWithFrame = 1.6f;  // world units

// Size is columns by rows: {5, 11} gives eleven strings of five marks each.
Rows RandomPieces(Vec2i size) {
    std::string row;
    for (int col = 0; col < size.x; ++col) row += "? ";
    return Rows(size.y, row);
}

class ScreenFitTest : public LevelTest {
protected:
    void Resize(Vec2i size) {
        world.display.size = size;
        RunSeconds(0.5);
    }

    static Rect OnScreen(Rect world) {
        return {Camera::Main()->WorldToScreen(world.min), Camera::Main()->WorldToScreen(world.max)};
    }

    // The margin is added to the whole size, so 0.8 units of frame are counted on each side of the
    // field.
    static Rect BoardOnScreen() {
        return OnScreen(Rect::Around(Field().GetCenter(), Field().GetFieldRect().Size() + kCellWithFrame));
    }

    // All of the board's pictures, on the screen.
    static Rect Drawn(const FieldBoard& board) {
        // Begins with the field itself and can only grow, so a piece lying outside the field
        // widens the result.
        Rect drawn = Rect::Around(board.GetCenter(), board.GetFieldRect().Size());
        for (const auto& picture : board.Object().GetComponentsInChildren<SpriteRenderer>()) {
            const Rect bounds = picture->Bounds();
            drawn = {glm::min(drawn.min, bounds.min), glm::max(drawn.max, bounds.max)};
        }
        return OnScreen(drawn);
    }

    // Whole, and under no part of the interface.
    void ExpectClear(Rect area) {
        const Rect screen = world.display.SafeArea();
        EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max));
        for (const auto& part : Scene::Find("Level/Canvas")->GetComponentsInChildren<Graphic>()) {
            const Rect covered = part->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_FALSE(covered.Overlaps(area)) << part->Object().Path();
            // Only the middle of a part has to be on the screen; its edges may reach past it.
            EXPECT_TRUE(screen.Contains(covered.Center())) << part->Object().Path();
        }
    }
};

TEST_F(ScreenFitTest, AnyBoardIsWholeLargeAndUncoveredInAnyWindow) {
    for (const Vec2i board : {Vec2i{5, 5}, {9, 9}, {11, 11}, {5, 11}, {11, 5}}) {
        Start({.rows = RandomPieces(board)});
        for (const Vec2i window : kWindows) {
            SCOPED_TRACE(fmt::format("{}x{} in {}x{}", board.x, board.y, window.x, window.y));
            Resize(window);
            ExpectClear(BoardOnScreen());
            EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());

            // One side is enough, since a narrow board runs out of height before it fills the
            // width. In the 540x960 window the board must take more than 513 pixels across or 624
            // down. The square window is not narrower than it is tall, so it goes by the second
            // pair of limits.
            const Vec2 share = BoardOnScreen().Size() / Vec2(window);
            if (window.x < window.y) {
                EXPECT_TRUE(share.x > 0.95f || share.y > 0.65f) << share.x << " by " << share.y;
            } else {
                EXPECT_TRUE(share.x > 0.62f || share.y > 0.9f) << share.x << " by " << share.y;
            }
        }
    }
}

// The level's start lays the boards out for the window of that moment.
TEST_F(ScreenFitTest, OnlyTheBoardInPlayShowsHoweverWideTheWindow) {
    // Touching the safe area anywhere counts as showing, so a single stray piece is enough.
    const auto shows = [&](int board) {
        return Drawn(*Manager().fieldBoards[board]).Overlaps(world.display.SafeArea());
    };
    for (const Vec2i window : {Vec2i{1920, 1080}, {3840, 1080}}) {
        SCOPED_TRACE(window.x);
        world.display.size = window;
        Start({.rows = RandomPieces({9, 11}), .secondBoard = RandomPieces({11, 9})});
        EXPECT_FALSE(shows(1));

        Manager().SetGameStatus(GameState::ChangeSubLevel);
        ASSERT_TRUE(RunUntilState(GameState::Playing));
        RunUntilStill();  // fails if the pieces were left behind
        EXPECT_FALSE(shows(0));
        ExpectClear(BoardOnScreen());
    }
}

TEST_F(ScreenFitTest, AResizeDuringASlideIsCaughtUpWith) {
    Start({.rows = RandomPieces({5, 5}), .secondBoard = RandomPieces({9, 11})});
    Manager().SetGameStatus(GameState::ChangeSubLevel);
    // The new size has to come while the boards are still changing, so only a few frames pass
    // here.
    RunFrames(5);
    world.display.size = {1280, 720};
    ASSERT_TRUE(RunUntilState(GameState::Playing));
    RunSeconds(0.2);
    ExpectClear(BoardOnScreen());
}

// A window can change its shape and keep its orientation.
TEST_F(ScreenFitTest, AWindowResizedWhilePausedIsFittedWhenPlayGoesOn) {
    Start({.rows = RandomPieces({9, 9})});
    Resize({1280, 720});
    Manager().SetGameStatus(GameState::Pause);
    // From 1.78 to 2.65 times as wide as tall: a new shape, yet landscape both times.
    Resize({1380, 520});
    Manager().SetGameStatus(GameState::Playing);
    RunSeconds(0.5);
    ExpectClear(BoardOnScreen());
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize,
                    Manager().orientationGameCameraHandle->GetCameraParameters().size);
}

TEST_F(ScreenFitTest, OnTheMapTheLevelsFitLeavesTheCameraAlone) {
    Start({.rows = RandomPieces({9, 9})});
    ShowMap();
    RunSeconds(1);
    const float mapSize = Camera::Main()->orthographicSize;
    Resize({1280, 720});
    Resize({540, 960});
    EXPECT_EQ(Camera::Main()->orthographicSize, mapSize);
}

TEST_F(ScreenFitTest, AFitDueAfterTheLevelHasEndedIsDropped) {
    Start({.rows = RandomPieces({9, 9})});
    world.display.size = {1280, 720};
    // Two frames are much less than the half second that Resize allows, so the level is left soon
    // after the change.
    RunFrames(2);
    ShowMap();
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ScreenFitTest, ANotchMovesThePanelsAndTheBoard) {
    world.device.kind = DeviceKind::Android;
    Start({.rows = RandomPieces({7, 11})});
    world.display.safeArea = Rect{{0, 40}, {540, 880}};
    RunSeconds(0.5);
    ExpectClear(BoardOnScreen());
    // Rect takes two corners, so the safe area is 840 high. In a window 960 high that leaves out
    // 120 pixels, and 240 canvas units for them means two units to a pixel.
    EXPECT_NEAR(CanvasHelper::GetCanvasSize().y - CanvasHelper::GetSafeAreaSize().y, 240, 0.1);
}

TEST_F(ScreenFitTest, EachShapeOfWindowShowsItsOneLayoutFromTheNextFrame) {
    Start({.rows = RandomPieces({5, 5})});
    // The second and third windows after the portrait one sit close to a border: 1280 / 800 is 1.6
    // and Wide, 1270 / 800 is 1.5875 and still Landscape.
    const std::pair<Vec2i, std::string> cases[] = {
        {{480, 1040}, "Portrait"},  {{1024, 768}, "Landscape"}, {{1280, 800}, "Wide"},
        {{1270, 800}, "Landscape"}, {{540, 960}, "Portrait"},
    };
    for (const auto& [window, layout] : cases) {
        world.display.size = window;
        RunFrames(1);
        for (const std::string name : {"Portrait", "Landscape", "Wide"}) {
            EXPECT_EQ(Scene::Find("Level/Canvas/SafeArea")->Get(name).Active(), name == layout) << window.x;
        }
    }
}

}  // namespace
}  // namespace qb
