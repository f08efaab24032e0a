/*
 * Checks what happens when no swap on the board can make a match. The manager goes from Playing to
 * RegenLevel and back with a new arrangement, gives up after five tries without a move, or leaves
 * the board at once where reshuffling is forbidden. The tests start from boards without a move and
 * then wait for the state to change by itself.
 */
#include "game/pieces/kinds/item_time_bomb.h"
#include "game/support/level_test.h"
#include "playtest/swaps.h"

namespace qb {
namespace {

using enum GameState;
using ReshuffleTest = LevelTest;

// Each row is the one above shifted by one, so equal colours touch only at corners and no swap of
// neighbours lines up three. The last piece is a bomb.
const Rows kNoMove{"r b g r b g", "g r b g r b", "b g r b g r", "r b g r b g", "g r b g r b", "b g r b g r!"};

TEST_F(ReshuffleTest, LeavesNoMatchAndKeepsBombsAndMoves) {
    // With three colours, nearly every first draw has matches.
    for (int round = 0; round < 5; ++round) {
        Start({.rows = kNoMove, .level = R"("colorLimit": 3)"});
        ASSERT_THAT(playtest::LegalSwaps(Field()), testing::IsEmpty());
        // The reference is kept across the reshuffle: the same bomb must still exist afterwards
        // with its timer unchanged.
        const Ref<itemTimeBomb> bomb = Piece({5, 5}).As<itemTimeBomb>();
        bomb->timer = 4;

        ASSERT_TRUE(RunUntilState(RegenLevel));
        // A swap during the reshuffle would move pieces that are just being exchanged, so dragging
        // is blocked until play returns.
        EXPECT_TRUE(Manager().DragBlocked());
        ASSERT_TRUE(RunUntilState(Playing));
        EXPECT_NE(Board(), kNoMove);
        for (const Ref<Square>& cell : Field().GetSquares()) {
            EXPECT_THAT(playtest::MatchAt(cell), testing::IsEmpty()) << testing::PrintToString(Board());
        }
        EXPECT_FALSE(Manager().DragBlocked());
        EXPECT_EQ(bomb->timer, 4);
        // A reshuffle is not a move and leaves the limit alone.
        EXPECT_EQ(Data().limit, 20);
    }
}

TEST_F(ReshuffleTest, OneThatKeepsColorsOnlyTakesTheMatchesOut) {
    Start({.rows = {"r r r", "b g y"}});
    // Runs the reshuffle directly, as this board would not ask for one. Only the row of three reds
    // has to change; the second row has no match and keeps its colours.
    Manager().StartRoutine(Manager().RegenMatches(/*keepColors=*/true));
    RunSeconds(0.2);
    EXPECT_NE(Board()[0], "r r r");
    EXPECT_EQ(Board()[1], "b g y");
    EXPECT_FALSE(Manager().onlyFalling);
}

TEST_F(ReshuffleTest, TheFifthInARowWithoutAMoveIsTheLast) {
    // Two cells can never hold three in a row, so a reshuffle of this board can't produce a move.
    Start({.rows = {"r b"}});
    // OnLevelLoaded also fires after a reshuffle. Subscribing after Start leaves the level's own
    // loading out of the count.
    const EventCount reshuffles(LevelManager::OnLevelLoaded), losses(LevelManager::OnLose);
    ASSERT_TRUE(RunUntilState(GameOver));
    RunSeconds(5);
    EXPECT_EQ(reshuffles.count, 5);
    EXPECT_EQ(losses.count, 1);
}

TEST_F(ReshuffleTest, ABoardThatForbidsItIsLeftOrLost) {
    // Moving on needs both the switchSublevelNoMatch flag and a second board. With either missing,
    // the level is lost.
    const struct {
        std::string board;
        Rows secondBoard;
        GameState expected;
    } cases[] = {
        {R"("noRegenLevel": true)", {}, GameOver},
        {R"("noRegenLevel": true)", {"r b r r"}, GameOver},
        {R"("noRegenLevel": true, "switchSublevelNoMatch": true)", {}, GameOver},
        {R"("noRegenLevel": true, "switchSublevelNoMatch": true)", {"r b r r"}, ChangeSubLevel},
    };
    for (const auto& c : cases) {
        Start({.rows = kNoMove, .board = c.board, .secondBoard = c.secondBoard});
        // Stops at the first state after Playing, so a reshuffle would be caught here as
        // RegenLevel.
        ASSERT_TRUE(RunUntil([] { return State() != Playing; }));
        EXPECT_EQ(State(), c.expected) << c.board;
    }
}

}  // namespace
}  // namespace qb
