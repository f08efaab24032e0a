/*
 * Checks giving up on the continue panel after bombs ran out. The test sets the timers, plays a
 * move, clicks the button on the panel that opens and follows the level to GameOver.
 */
#include "game/pieces/game_blocker.h"
#include "game/pieces/kinds/item_time_bomb.h"
#include "game/support/level_test.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

constexpr std::string_view kGiveUp = "PreFailed/Banner/Buttons/GiveUp";

class ContinuePanelTest : public LevelTest {};

TEST_F(ContinuePanelTest, GivingUpSetsOffEveryBombThatRanOutAndEndsWithOne) {
    // The strawberries match; both bombs then stand at 0, the third at 1.
    Start({.rows = {"r b r r", "o! g p o!", "y p o! y"}});
    Piece({0, 1}).As<itemTimeBomb>()->timer = 1;
    Piece({3, 1}).As<itemTimeBomb>()->timer = 1;
    Piece({2, 2}).As<itemTimeBomb>()->timer = 2;
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    ASSERT_TRUE(RunUntil([] { return Scene::Find("PreFailed") != nullptr; }));
    RunSeconds(1);
    ASSERT_TRUE(ClickUi(world.input, kGiveUp));

    ASSERT_TRUE(RunUntilState(GameState::GameOver));
    // One move of the level was used; giving up sets the moves that were left to 0.
    EXPECT_EQ(Manager().levelData->limit, 0);
    // A cell counts as burst when it is empty or when what stands there carries a GameBlocker.
    const auto burst = [](Vec2i at) { return !Piece(at) || Piece(at)->GetComponent<GameBlocker>(); };
    EXPECT_TRUE(burst({0, 1}) && burst({3, 1}));
    // Its timer still stands at 1, so giving up must not set it off.
    EXPECT_FALSE(burst({2, 2}));
}

}  // namespace
}  // namespace qb
