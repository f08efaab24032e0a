#include "game/flow/input_handler.h"
#include "piece_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using SwapTest = PieceTest;

TEST_F(SwapTest, ARefusedSwapCostsNothingAndLeavesTheBoardAsItWas) {
    const struct {
        const char* name;
        Rows rows;
    } cases[] = {
        {"no match", {"r b g r"}},
        {"a match only across a wall", {"r b r r:L"}},
        {"a wall between the two", {"r b:L r r"}},
        {"the partner is caged", {"r b:W r r"}},
        {"the piece is caged", {"r:W b r r"}},
        {"a block", {"r X r r"}},
        {"a hole", {"r # r r"}},
        {"an empty cell", {"r . r r"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StartPinned({.rows = each.rows, .legend = R"("L": { "separatorIndexes": [true, false, false, false] },
                                                     "W": { "blocks": ["EmptySquare", "WireBlock"] })"});
        const Rows before = Board();
        EXPECT_FALSE(Play({0, 0}, {1, 0}));
        EXPECT_EQ(Board(), before);
        EXPECT_EQ(Data().limit, 20);
        EXPECT_EQ(Manager().moveID, 0);
    }
}

// The last move's turn ends play while the next drag's pieces still slide.
TEST_F(SwapTest, ASwapThatEndsAfterTheLevelWasDecidedSlidesBack) {
    StartPinned({.rows = {"r b r r", "g y p g"}, .level = R"("limit": 1)"});
    const Rows before = Board();
    Drag({0, 0}, {1, 0});
    Manager().SetGameStatus(GameState::PreFailed);
    RunSeconds(1);
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(Data().limit, 1);
    EXPECT_EQ(Manager().moveID, 0);
}

TEST_F(SwapTest, PiecesThatNeverMatchCanBeSwappedForTheirPartnersMatch) {
    for (const std::string piece : {"I", "b!", "b-"}) {
        StartPinned({.rows = {"r " + piece + " r r"}});
        EXPECT_TRUE(Play({1, 0}, {0, 0}));
        EXPECT_THAT(Board(), ElementsAre(piece + " . . ."));
    }
}

// The swap follows the pointer's movement in one frame, not the way from the press.
TEST_F(SwapTest, OnlyAFrameOfQuickMovementSwapsAndADiagonalOneDoesNothing) {
    StartPinned({.rows = {"r b r r", "g y p g"}});
    InputHandler& input = InputHandler::Instance();
    const Vec2 start = Cell({0, 0})->Object().Position();

    Piece({0, 0})->SwitchDirection({-0.5f, 0.5f});
    RunUntilStill();
    EXPECT_EQ(Manager().moveID, 0);

    input.MouseDown(start);
    for (int step = 1; step <= 10; ++step) {
        input.MouseMove(start + kRight * 0.09f * float(step));
        RunFrames(1);
    }
    RunUntilStill();
    EXPECT_EQ(Manager().moveID, 0);
    input.MouseMove(start + kRight * 1.1f);
    RunFrames(1);
    input.MouseUp(start + kRight * 1.1f);
    RunUntilStill();
    EXPECT_THAT(Board(), ElementsAre("b . . .", "g y p g"));
    EXPECT_EQ(Data().limit, 19);
}

// The dragged piece goes down into a match, and its partner is left over the hole.
TEST_F(SwapTest, TheSurvivingPartnerFallsWithinTheTurn) {
    Start({.rows = {"y b p", "p r g", "r g r"}});
    const EventCount turns(LevelManager::OnTurnEnd);
    ASSERT_TRUE(Play({1, 1}, {1, 2}));
    EXPECT_THAT(Board(), ElementsAre(". . .", "y b p", "p g g"));
    EXPECT_EQ(turns.count, 1);
}

// Two striped pieces go off together before the match of four is looked at; the dragged one is back in its
// pool by then, and must not take the bonus along to its next use.
TEST_F(SwapTest, APieceThatACombinationHasSentBackTakesNoBonus) {
    StartPinned({.rows = {"r r r b| r-", "g y p g y"}});
    const Ref<Item> dragged = Piece({4, 0});
    ASSERT_TRUE(Play({4, 0}, {3, 0}));
    EXPECT_FALSE(dragged->Object().Active() && dragged->square);
    EXPECT_EQ(dragged->NextType(), ItemsTypes::NONE);
}

TEST_F(SwapTest, OnATimedLevelASwapIsFreeAndAMarkerAddsFiveSeconds) {
    StartPinned({.rows = {"r b r r", "g y p g"}, .level = R"("limitType": "TIME", "limit": 60)"});
    for (const Ref<Item>& item : Field().GetItems()) item->plusTimeObj = nullptr;
    while (!Piece({2, 0})->plusTimeObj) Piece({2, 0})->CheckPlusFive();

    const int before = Data().limit;
    Drag({0, 0}, {1, 0});
    ASSERT_TRUE(RunUntil([] { return !Piece({2, 0}); }));
    // The clock may have ticked once meanwhile.
    EXPECT_THAT(Data().limit - before, testing::AnyOf(4, 5));
    EXPECT_EQ(Manager().moveID, 1);
}

// A drag along a diagonal picks no direction and falls back on the cell the piece last swapped with. After a
// kept swap that is the piece's own cell: it would swap with itself, and the board would stay closed to the
// player with no turn to open it.
TEST_F(SwapTest, ADiagonalDragAfterAKeptSwapLeavesTheBoardOpen) {
    StartPinned({.rows = {"y b o r", "b g p r", "b o r g"}});
    const Ref<Item> dragged = Piece({0, 0});
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    ASSERT_EQ(Piece({1, 0}), dragged);

    // As the dragged piece's frame hands it a pointer movement that runs exactly along a diagonal.
    dragged->SwitchDirection({0.5f, -0.5f});
    RunFrames(3);
    EXPECT_FALSE(Manager().DragBlocked());
    EXPECT_EQ(Piece({1, 0}), dragged);
    EXPECT_TRUE(Play({3, 2}, {2, 2}));
}

// The clock can run out under the player's finger: the drag that follows makes no move behind the offer.
TEST_F(SwapTest, ADragHeldWhileTheTimeRunsOutSwapsNothing) {
    StartPinned({.rows = {"r b r r", "g y p g"}, .level = R"("limitType": "TIME", "limit": 1)"});
    InputHandler& input = InputHandler::Instance();
    const Vec2 start = Cell({0, 0})->Object().Position();
    const Rows before = Board();

    input.MouseDown(start);
    ASSERT_TRUE(RunUntilState(GameState::PreFailed, 5));
    input.MouseMove(start + kRight * 1.1f);
    RunSeconds(1);
    EXPECT_EQ(Manager().moveID, 0);
    EXPECT_EQ(Board(), before);
    EXPECT_FALSE(Manager().DragBlocked());
    input.MouseUp(start + kRight * 1.1f);
}

}  // namespace
}  // namespace qb
