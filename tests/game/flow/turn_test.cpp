/*
 * Checks what makes up one turn: a kept swap costs a move, its cascade runs to the end, bombs tick
 * and OnTurnEnd fires once. The tests play a drawn board and count events, because a turn that
 * ends too early shows up as a second OnTurnEnd. Some repeat this at several frame rates, as the
 * order in which things finish can depend on the length of a frame. The rest covers the block on
 * dragging, which protects a running turn, and the queries that walk rows, columns and neighbours.
 */
#include "game/flow/level_waits.h"
#include "game/pieces/kinds/item_time_bomb.h"
#include "game/support/level_test.h"
#include "playtest/board_text.h"

namespace qb {
namespace {

using testing::ElementsAre;
using TurnTest = LevelTest;

TEST_F(TurnTest, OnlyAKeptSwapCostsAMoveAndEndsATurn) {
    Start({.rows = {"r b r r", "g y p g"}});
    const EventCount turns(LevelManager::OnTurnEnd);

    // This swap makes no match and is taken back, so neither the limit nor the turn count changes.
    EXPECT_FALSE(Play({0, 1}, {1, 1}));
    EXPECT_EQ(Data().limit, 20);
    EXPECT_EQ(turns.count, 0);

    EXPECT_TRUE(Play({0, 0}, {1, 0}));
    EXPECT_THAT(Board(), ElementsAre("b . . .", "g y p g"));
    EXPECT_EQ(Data().limit, 19);
    EXPECT_EQ(turns.count, 1);
}

// The reds go first; the blues above them then land beside a third.
TEST_F(TurnTest, TheLastMovesCascadeCountsAndBombsTickOnce) {
    // At 20 frames per second a single frame lasts 50 ms, at 200 only 5 ms; the outcome must be
    // the same.
    for (const int fps : {20, 60, 200}) {
        SCOPED_TRACE(fps);
        frameSeconds = 1.0 / fps;
        Start({.rows = {"y! p b b o", "r  g r r b", "o  y p g y"},
               .level = R"("limit": 1)",
               .goals =
                   R"({ "targetType": "CollectItems", "sprites": ["piece_blueberry"], "CountDrawer": 3 })"});
        const Ref<itemTimeBomb> bomb = Piece({0, 0}).As<itemTimeBomb>();
        const int count = bomb->timer;
        const EventCount turns(LevelManager::OnTurnEnd);

        // The swap gives "g r r r b" in the second row. When the reds are gone, two blues fall in
        // beside the one at the end, and these three meet the goal after the limit has already
        // reached 0.
        ASSERT_TRUE(Play({0, 1}, {1, 1}));
        EXPECT_EQ(State(), GameState::PreWinAnimations);
        EXPECT_EQ(turns.count, 1);
        // Two matches were made, but the bomb counts turns and goes down by one.
        EXPECT_EQ(bomb->timer, count - 1);
    }
}

TEST_F(TurnTest, AMatchThatBrokenWiresSetFreeGoesInTheSameTurn) {
    Start({.rows = {"r:W r:W r:W y b y y"}, .legend = R"("W": { "obstacle": "WireBlock" })"});
    const EventCount turns(LevelManager::OnTurnEnd);

    // The swap lines up the yellows in the last three cells. The reds were in a row from the
    // start, but the wires kept them from matching; they go as part of this turn, and the blue is
    // all that stays.
    ASSERT_TRUE(Play({3, 0}, {4, 0}));
    EXPECT_THAT(Board(), ElementsAre(". . . b . . ."));
    EXPECT_EQ(turns.count, 1);
}

// Swapped with a marmalade, the multicolour is not marked while it turns the reds into marmalades, and
// nothing else holds the turn by then: the marmalade's flies go for the lonely pieces at the end, which go at
// once. A turn that ended there would be followed by more, started by the rest of the sweep.
TEST_F(TurnTest, AMulticolourAndMarmaladeMoveIsOneTurnThatOutlastsTheSweep) {
    // True while a multicolour piece is still on the board, which lasts as long as its sweep.
    const auto sweeping = [] {
        return std::ranges::any_of(Field().GetItems(), [](const Ref<Item>& item) {
            return item->currentType == ItemsTypes::MULTICOLOR;
        });
    };
    for (const int fps : {20, 60, 200}) {
        SCOPED_TRACE(fps);
        frameSeconds = 1.0 / fps;
        Start({.rows = {"* r^ g r b r y r p r o r g r b r y r p r o r g r b r # b # y"}});
        // Keeps the board as it was at each end of a turn, so that a failure shows where the extra
        // one came in.
        struct Ends : Tracked {
            std::vector<Rows> boards;
        } ends;
        LevelManager::OnTurnEnd.Subscribe(&ends, [&] { ends.boards.push_back(Board()); });

        ASSERT_TRUE(Play({0, 0}, {1, 0}));
        EXPECT_FALSE(sweeping()) << "the turn ended during the sweep: " << testing::PrintToString(Board());
        // Waits for the sweep and then for the board to settle, because surplus ends of a turn
        // would come only now.
        ASSERT_TRUE(RunUntil(std::not_fn(sweeping)));
        RunUntilStill();
        EXPECT_EQ(ends.boards.size(), 1u) << testing::PrintToString(ends.boards);
    }
}

TEST_F(TurnTest, ATurnBehindThePauseMenuEndsWhenPlayGoesOn) {
    Start({.rows = {"r b r r", "g y p g"}, .level = R"("limit": 1)"});
    // Drag returns while the move is still resolving, so the pause falls inside the turn.
    Drag({0, 0}, {1, 0});
    Manager().SetGameStatus(GameState::Pause);
    RunSeconds(3);
    EXPECT_EQ(State(), GameState::Pause);

    // The move was the last one, so the verdict was due during the pause. It is given within two
    // frames of play going on.
    Manager().SetGameStatus(GameState::Playing);
    RunFrames(2);
    EXPECT_EQ(State(), GameState::PreFailed);
}

TEST_F(TurnTest, ThreeMatchesInTheCascadeEarnPraise) {
    // The match made by the swap itself does not count. The first board goes red, blue, yellow,
    // which is two in the cascade; the second adds green as the third and earns one praise.
    const std::pair<Rows, int> cases[] = {
        {{"y p y y o", "o p b b y", "r g r r b", "o y p g p"}, 0},
        {{"b y g g o", "y p y y g", "o p b b y", "r g r r b", "o y p g p"}, 1},
    };
    for (const auto& [rows, praises] : cases) {
        Start({.rows = rows});
        const EventCount combos(LevelManager::OnCombo);
        // The swap is in the second row from the bottom: 4 rows give 2, 5 rows give 3.
        const int row = static_cast<int>(rows.size()) - 2;
        ASSERT_TRUE(Play({0, row}, {1, row}));
        EXPECT_EQ(combos.count, praises) << testing::PrintToString(Board());
    }
}

TEST_F(TurnTest, SlidesNeverCarryPiecesRoundInACircle) {
    // In each board the "#" column separates the part on the left, where links or directions could
    // send pieces round, from the part where the match is made. Pieces circling on the left would
    // keep the turn from ending.
    const DrawnLevel cases[] = {
        {.rows = {"X g # r b r r", "y p # # # # #", "o:T . # # # # #"},
         .legend = R"("T": { "teleportCoordinatesLinked": [1, 0] })"},
        {.rows = {"g p:U # r b r r", "y o:U # # # # #", ". .:U # # # # #"},
         .legend = R"("U": { "direction": [0, 1] })"},
    };
    for (const DrawnLevel& drawn : cases) {
        Start(drawn);
        EXPECT_TRUE(Play({3, 0}, {4, 0}));
    }
}

TEST_F(TurnTest, AnIdleDragBlockIsLiftedSoonAndAnyOtherInTheEnd) {
    // Without a swap since the block was set, it is lifted after 3 seconds; with a changed moveID
    // it takes 10. Both are checked a tenth of a second before and after.
    for (const auto& [swaps, seconds] : {std::pair(0, 3), std::pair(1, 10)}) {
        Start({.rows = {"r b r r", "g y p g"}});
        Manager().SetDragBlocked(true);
        Manager().moveID += swaps;
        RunSeconds(seconds - 0.1);
        EXPECT_TRUE(Manager().DragBlocked());
        RunSeconds(0.2);
        EXPECT_FALSE(Manager().DragBlocked());
    }
}

// An earlier block's wait would lift a later block early, and let a swap in while a turn resolves.
TEST_F(TurnTest, ABlockSetAgainWaitsItsOwnTime) {
    Start({.rows = {"r b r r", "g y p g"}});
    Manager().SetDragBlocked(true);
    RunSeconds(2);
    Manager().SetDragBlocked(true);
    // Four seconds after the first block its own 3 seconds are over, yet the second block, set at
    // 2, holds until 5. The last check is made at 5.1.
    RunSeconds(2);
    EXPECT_TRUE(Manager().DragBlocked());
    RunSeconds(1.1);
    EXPECT_FALSE(Manager().DragBlocked());
}

// The wait goes on while the list holds nothing but null references, and a single live object ends
// it.
TEST_F(TurnTest, OneLiveObjectEndsTheWaitForAList) {
    EXPECT_FALSE(WaitForListNull({nullptr, SceneObject::Create("alive")}).keepWaiting());
    EXPECT_TRUE(WaitForListNull(std::vector<Ref<SceneObject>>(1)).keepWaiting());
}

// Writes the pieces in the order the query returned them, including repeats, so that a test can
// compare the walk itself.
std::string Letters(const LevelManager::Items& items) {
    std::string letters;
    for (const Ref<Item>& item : items) letters += playtest::kColorLetters[item->color()];
    return letters;
}

TEST_F(TurnTest, QueriesWalkTheBoard) {
    Start({.rows = {"r b ?:U g", "y p o   #", "g r b   y"},
           .legend = R"("U": { "obstacle": "UndestrBlock" })"});
    LevelManager& level = Manager();

    // The walk starts at the given cell and goes right, then starts there again and goes left, so
    // the piece at the start is listed twice: b g, then b r. The column below does the same, down
    // and then up.
    EXPECT_EQ(Letters(level.GetRow(Cell({1, 0}))), "bgbr");
    EXPECT_EQ(Letters(level.GetColumn(Cell({1, 1}))), "prpb");
    // The fourth place of this row is "#", which has no square.
    EXPECT_EQ(level.GetRowSquare(1).size(), 3);
    EXPECT_EQ(Letters(level.GetItemsAround9(Cell({0, 0}))), "rrbrrbyypr");
    // Nine entries are returned even for a corner, where four cells exist.
    EXPECT_EQ(level.GetSquaresAroundSquare(Cell({0, 0})).size(), 9);

    // With this setting the walk to the right ends at the block in the third cell and no longer
    // reaches the green piece behind it.
    level.AdditionalSettings.StripedStopByUndestroyable = true;
    EXPECT_EQ(Letters(level.GetRow(Cell({1, 0}))), "bbr");
    EXPECT_EQ(level.GetRowSquare(0).size(), 2);
    EXPECT_EQ(Letters(level.GetColumn(2)), "ob");
}

}  // namespace
}  // namespace qb
