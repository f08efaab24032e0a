/*
 * Checks how level goals are counted and when they decide the game. A case draws a level with its
 * goals, bursts pieces or plays a swap, waits for the turn to finish and then reads the goal's
 * counter, the covering layers or the game state. Two kinds of goal appear side by side: the list
 * of counters that Goal reads, and the level's main target object, which can also answer for a
 * single board of a level that has several.
 */
#include "engine/ui/graphics/label.h"
#include "game/board/board_test.h"
#include "game/board/targets/target_gui.h"

namespace qb {
namespace {

using GoalsTest = BoardTest;

// Every row is won in two bursts, and must still be in play after the first. The solid row starts
// at 3, for two layers on one block and one on the other. The first burst touches both blocks and
// leaves 1, and the second takes the last layer from the other side.
TEST_F(GoalsTest, EachKindCountsItsOwnObjectsAndWinsAtZero) {
    const struct {
        std::string goal;
        Rows rows;
        int atStart, afterFirst;
        Vec2i first, second;
    } cases[] = {
        {R"("CollectItems", "sprites": ["piece_strawberry"], "CountDrawer": 2)",
         {"r b r"},
         2,
         1,
         {0, 0},
         {2, 0}},
        {R"("SugarSquare")", {"b", "r:sugar2"}, 2, 1, {0, 1}, {0, 1}},
        {R"("SolidBlock")", {"r ?:solid2 b", "X # #"}, 3, 1, {0, 0}, {2, 0}},
        {R"("WireBlock")", {"r:wire b:wire"}, 2, 1, {0, 0}, {1, 0}},
        {R"("ThrivingBlock")", {"r ?:choc # ?:choc b"}, 2, 1, {0, 0}, {4, 0}},
        {R"("Spirals", "CountDrawer": 2)", {"r @ # ?:spiral b"}, 2, 1, {0, 0}, {4, 0}},
        {R"("Ingredients", "CountDrawer": 2)", {"I # I", "r # b"}, 2, 1, {0, 1}, {2, 1}},
        {R"("Stars", "CountDrawer": 2)", {"r b"}, 2, 1, {0, 0}, {1, 0}},
        {R"("Stars", "CountDrawer": 2, "ShowTheScoreForStar": true)", {"r b"}, 20, 10, {0, 0}, {1, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.goal);
        Draw({.rows = each.rows,
              .level = R"("star1": 10, "star2": 20)",
              .goals = "{ \"targetType\": " + each.goal + " }"});
        EXPECT_EQ(Goal().GetCount(true), each.atStart);
        Burst(each.first);
        EXPECT_EQ(Goal().GetCount(true), each.afterFirst);
        EXPECT_EQ(State(), GameState::Playing);
        Burst(each.second);
        EXPECT_EQ(Goal().GetCount(true), 0);
        EXPECT_EQ(State(), GameState::PreWinAnimations);
    }
}

// The piece alone brings 10 of the 20 points. The star therefore depends on the points of the
// sugar beneath it, which have to count before the game is judged lost.
TEST_F(GoalsTest, AStarEarnedByTheLastBlockOfTheLastMoveWins) {
    Draw({.rows = {"r:sugar b"},
          .level = R"("star1": 20)",
          .goals = R"({ "targetType": "Stars", "CountDrawer": 1 })"});
    // Set after the level has started, so that the burst is played with no moves left.
    Data().limit = 0;
    Burst({0, 0});
    EXPECT_EQ(State(), GameState::PreWinAnimations);
}

TEST_F(GoalsTest, EachMainGoalAnswersForItself) {
    const struct {
        std::string kind;
        // The total to reach, the count at the start, and what is asked for a listed ingredient
        // and for a name that is not in the list.
        int destination, counted, forListed, forOthers;
    } cases[] = {
        {"CollectItems", 0, 5, 2, 5}, {"Ingredients", 5, 5, 2, 0},       {"JellyBlock", 3, 1, 2, 2},
        {"SolidBlock", 2, 2, 2, 2},   {"Stars", 1000, 1000, 1000, 1000},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        Draw({.rows = {"r:jelly b ?:solid2 ?:rock #"},
              .level =
                  R"("subTargetsContainers": [{ "extraObject": "ingredient_01", "count": 2, "Savecount": 0 },
                                                   { "extraObject": "ingredient_02", "count": 3 }],
                          "target": ")" +
                  each.kind + '"',
              .goals = R"({ "targetType": "SolidBlock" })"});
        const Target& target = *Data().targetObject;
        EXPECT_EQ(target.GetDestinationCount(), each.destination);
        EXPECT_EQ(target.CountTarget(), each.counted);
        EXPECT_EQ(target.GetCount("ingredient_01"), each.forListed);
        EXPECT_EQ(target.GetCount("jelly"), each.forOthers);
        // Neither the whole target nor this board's share may count as reached at the start.
        EXPECT_FALSE(target.IsTotalTargetReached() || target.IsTargetReachedSublevel());
    }
}

TEST_F(GoalsTest, TheIngredientsGoalCountsWhatItNeedsAndClearsTheRest) {
    // Both pieces flow left off the board, but the level asks for one.
    Draw(
        {.rows = {"I:left", "I:left"},
         .level =
             R"("target": "Ingredients", "subTargetsContainers": [{ "extraObject": "ingredient_01", "count": 1 }])"});
    Target& target = *Data().targetObject;
    target.CheckTargetItemsAfterDestroy();
    RunSeconds(2);
    EXPECT_THAT(Board(), ElementsAre(".", "."));
    // Two ingredients leave, and the amount stops at 0 instead of going below it.
    EXPECT_EQ(target.amount, 0);
    EXPECT_EQ(target.GetCount("ingredient_01"), 0);
    EXPECT_TRUE(target.IsTargetReachedSublevel());
}

TEST_F(GoalsTest, JellyCoversTheCellsOfAMatchThatTouchesIt) {
    Draw({.rows = {"r:jelly r b r ?:rock", "g y p g #"}, .goals = R"({ "targetType": "JellyBlock" })"});
    // Nine cells are not holes. The rock and the cell that already has jelly do not count, which
    // leaves 7.
    EXPECT_EQ(Goal().GetCount(true), 7);
    // The swap brings r to (2, 0) and completes a run of three from the jelly cell, so the jelly
    // spreads to two more cells. The 1 at the end of the layers is the rock.
    ASSERT_TRUE(Play({3, 0}, {2, 0}));
    EXPECT_THAT(Layers(), ElementsAre("1 1 1 0 1", "0 0 0 0 0"));
    EXPECT_EQ(Goal().GetCount(true), 5);
}

// The head and tail are two cells of one big block, each under its own sugar. They count as one
// for the goal.
TEST_F(GoalsTest, ABigBlockIsCollectedOnceAllItsCellsAreClear) {
    Draw({.rows = {"r:head b:tail g:sugar"},
          .legend = R"(
              "head": { "blocks": ["EmptySquare", { "squareType": "Marshmello", "rotate": true }, "SugarSquare"] },
              "tail": { "blocks": ["EmptySquare", { "squareType": "Marshmello", "anotherSquare": true }, "SugarSquare"] })",
          .goals = R"({ "targetType": "Marshmello" }, { "targetType": "SugarSquare" })"});
    Burst({0, 0});
    // The head has lost its sugar but stays, because the tail is still covered.
    EXPECT_THAT(Layers(), ElementsAre("1 2 1"));
    EXPECT_EQ(Goal().count, 1);
    Burst({1, 0});
    // Clearing the tail takes both cells at once, and the sugar on the third cell is not touched.
    EXPECT_THAT(Layers(), ElementsAre("0 0 1"));
    EXPECT_EQ(Cell({0, 0})->type, SquareTypes::EmptySquare);
    EXPECT_EQ(Goal().count, 0);
}

// Each uncovered cell of a big block checks after a while whether the whole block is clear. A check that
// finds its block covered still ends a frame before another that collects its own, which breaks the block
// beside it: the turn waits for that, and the piece that falls into the broken block's cell falls in it.
TEST_F(GoalsTest, TheTurnWaitsForTheLastCheckOfABigBlock) {
    Draw({.rows = {"r:head b:tail g p y", "o r ?:solid2 b:head g:bare", "r r b r o"},
          .legend = R"(
              "head": { "blocks": ["EmptySquare", { "squareType": "Marshmello", "rotate": true }, "SugarSquare"] },
              "tail": { "blocks": ["EmptySquare", { "squareType": "Marshmello", "anotherSquare": true }, "SugarSquare"] },
              "bare": { "blocks": ["EmptySquare", { "squareType": "Marshmello", "anotherSquare": true }] })",
          .goals = R"({ "targetType": "Marshmello", "CountDrawer": 2 }, { "targetType": "SugarSquare" })"});
    // The checks of the first fill are over by then.
    RunSeconds(2);
    // Made after the first fill, so that turn ends from before the bursts are not counted.
    EventCount turnEnds(LevelManager::OnTurnEnd);
    Piece({0, 0})->DestroyItem();
    Manager().FindMatches();
    // This frame sets the two checks apart, so that the one for the block that is still half
    // covered ends first.
    RunFrames(1);
    // Its burst takes one layer of the solid block beside it, and collecting the big block takes
    // the other.
    Piece({3, 1})->DestroyItem();
    RunUntilStill();
    // Time for a second turn to show.
    RunSeconds(3);
    // The first block keeps its bare head and covered tail, while the second block and the solid
    // one are gone.
    EXPECT_THAT(Layers(), ElementsAre("1 2 0 0 0", "0 0 0 0 0", "0 0 0 0 0"));
    EXPECT_EQ(turnEnds.count, 1);
}

TEST_F(GoalsTest, AnIngredientLeavesOnlyWhereItsFallHasAnOpenEnd) {
    Draw({.rows = {"I I", "r:wallB b", "# #"},
          .goals = R"({ "targetType": "Ingredients", "CountDrawer": 2 })"});
    // The ingredient drops one cell and is held there by the wall below it.
    Burst({0, 1});
    // Nothing but a hole lies below this cell, so the second ingredient leaves and the count goes
    // from 2 to 1.
    Burst({1, 1});
    EXPECT_THAT(Board(), ElementsAre(". .", "I .", "# #"));
    EXPECT_EQ(Goal().count, 1);
}

// The solid goal asks for no number of its own and finds no such block, while the sugar goal
// beside it is kept.
TEST_F(GoalsTest, AGoalWithNothingOnTheBoardIsDropped) {
    Draw({.rows = {"r:sugar b"},
          .goals = R"({ "targetType": "SolidBlock" }, { "targetType": "SugarSquare" })"});
    EXPECT_FALSE(Data().IsTargetByNameExist("SolidBlock"));
    EXPECT_TRUE(Data().IsTargetByNameExist("SugarSquare"));
}

TEST_F(GoalsTest, ThePanelTicksAMetGoalAndCrossesTheRestAfterALoss) {
    Draw({.rows = {"r:sugar b:wire"},
          .goals = R"({ "targetType": "SugarSquare" }, { "targetType": "WireBlock" })"});
    // The entries of the panel may not be there as soon as the level starts, so the test waits for
    // both before it takes them by index.
    RunUntil([] { return Scene::FindAll<TargetGUI>().size() == 2; });
    const Ref<TargetGUI> sugar = Scene::FindAll<TargetGUI>().at(0), wire = Scene::FindAll<TargetGUI>().at(1);
    EXPECT_EQ(TargetGUI::GetTargetGUIPosition("wire_1"), wire->Object().Position());
    EXPECT_EQ(sugar->text->text, "1");

    // Without moves left, this burst meets the sugar goal but loses the level, because the wire is
    // still there.
    Data().limit = 0;
    Burst({0, 0});
    RunSeconds(0.25);
    // The three flags are the number, the tick and the cross, and exactly one is expected to show
    // for each entry.
    const auto shown = [](const TargetGUI& entry) {
        return std::array{entry.text->Object().Active(), entry.check->Active(), entry.uncheck->Active()};
    };
    EXPECT_THAT(shown(*sugar), ElementsAre(false, true, false));
    EXPECT_THAT(shown(*wire), ElementsAre(false, false, true));
}

TEST_F(GoalsTest, APooledPieceLosesTheMarkOfAnEarlierLevel) {
    Draw({.rows = {"@ r"}, .goals = R"({ "targetType": "Spirals", "CountDrawer": 2 })"});
    const Ref<Item> spiral = Piece({0, 0});
    EXPECT_EQ(Field().GetTargetObjects().size(), 1u);
    // Back in its pool with its mark.
    Burst({0, 0});
    Draw({.rows = {"@ r:sugar"}, .goals = R"({ "targetType": "SugarSquare" })"});
    // The rest proves something only if the pool hands out the very same piece, so the test stops
    // here if it does not.
    ASSERT_EQ(Piece({0, 0}), spiral);
    // The one object is the sugar. A mark left on the spiral would make it two.
    EXPECT_EQ(Field().GetTargetObjects().size(), 1u);
}

TEST_F(GoalsTest, PlayMovesOnWhenABoardsShareIsDone) {
    Draw({.rows = {"r:sugar b"},
          .level = R"("target": "SugarSquare")",
          .goals = R"({ "targetType": "SugarSquare" }, { "targetType": "Stars", "CountDrawer": 1 })",
          .secondBoard = {"g:sugar y:sugar"}});
    const Target& target = *Data().targetObject;
    // The main target counts the sugar of both boards, 1 and 2, while its share for the current
    // board is 1.
    EXPECT_EQ(target.CountTarget(), 3);
    EXPECT_EQ(target.CountTargetSublevel(), 1);
    Burst({0, 0});
    // Play resumes on the second board after the first one's share is done, although the whole
    // goal is not.
    ASSERT_TRUE(RunUntilState(GameState::Playing));
    EXPECT_THAT(Board(), ElementsAre("g y"));
    EXPECT_EQ(Goal().count, 2);
    // The share is judged anew for the second board, where both sugars are still in place.
    EXPECT_FALSE(target.IsTargetReachedSublevel());
}

}  // namespace
}  // namespace qb
