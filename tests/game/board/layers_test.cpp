/*
 * Draws small boards from rows of text, strikes cells or passes turns, and compares what Board and
 * Layers read back. In a drawn row each cell is one token: a sign for its piece or block, then an
 * optional name after a colon for what else the cell holds. Burst also reaches the blocks next to
 * its cell, while DestroyBlock is called on the one cell to be hit. Coordinates give the column
 * first and count from the top left.
 */
#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/board_test.h"

namespace qb {
namespace {

using LayersTest = BoardTest;

TEST_F(LayersTest, ABurstHitsItsCellAndTheBlocksNextToIt) {
    // Layers gives one count for each cell, so the first case reads: sugar2 under the struck r
    // falls from 2 to 1, while the sugar under b next door stays at 1. In the wall case the burst
    // takes the block on its right, but the left one keeps its layer.
    const struct {
        const char* name;
        std::string row, pieces, layers;
    } cases[] = {
        {"sugar goes one layer at a time, under the piece only", "b:sugar r:sugar2 g", "b . g", "1 1 0"},
        {"jelly stays", "b r:jelly g", "b . g", "0 1 0"},
        {"a wire takes the hit for its piece", "b r:wire g", "b r g", "0 0 0"},
        {"a wire next door is not hit", "b:wire r g", "b . g", "1 0 0"},
        {"solid blocks are hit, and pass nothing on", "X r ?:solid2 X", ". . X X", "0 0 1 1"},
        {"a wall shields a block", "X:wallR r X", "X . .", "1 0 0"},
        {"rock and chocolate spawners stay", "?:rock r ?:pot", "X . #", "1 0 1"},
        {"chocolate goes", "?:choc r g", ". . g", "0 0 0"},
        {"a spiral goes, but spares its sugar and the next spiral", "b r @:sugar ?:spiral", "b . . @",
         "0 0 1 0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Draw({.rows = {each.row}});
        Burst({1, 0});
        EXPECT_THAT(Board(), ElementsAre(each.pieces));
        EXPECT_THAT(Layers(), ElementsAre(each.layers));
    }
}

TEST_F(LayersTest, OneWaveTakesOneLayer) {
    Draw({.rows = {"r ?:solid3"},
          .legend = R"("solid3": { "obstacle": "SolidBlock", "obstacleLayer": 3 })",
          .goals = R"({ "targetType": "SolidBlock" })"});
    PassTurn();
    // Three hits take two layers. The second comes 0.1 seconds after the first and is ignored, so
    // solid_2 is still shown; the third, 0.25 seconds after the first, counts.
    Cell({1, 0})->DestroyBlock();
    RunSeconds(0.1);
    Cell({1, 0})->DestroyBlock();
    EXPECT_EQ(Cell({1, 0})->GetSprite().Name(), "solid_2");
    RunSeconds(0.15);
    Cell({1, 0})->DestroyBlock();
    EXPECT_EQ(Cell({1, 0})->GetSprite().Name(), "solid_1");
}

TEST_F(LayersTest, ALayerThatIsNoGoalStaysWhileTheLastOneIsStillFalling) {
    Draw({.rows = {"r ?:solid2"}});
    Cell({1, 0})->DestroyBlock();
    RunSeconds(0.3);
    Cell({1, 0})->DestroyBlock();
    EXPECT_THAT(Layers(), ElementsAre("0 1"));
}

TEST_F(LayersTest, AWireShieldsASpiralEvenBeforeTheFirstTurn) {
    Draw({.rows = {"r @:wire"}});
    Cell({1, 0})->DestroyBlock();
    EXPECT_THAT(Board(), ElementsAre("r @"));
    EXPECT_THAT(Layers(), ElementsAre("0 0"));
}

TEST_F(LayersTest, ABlockedEntryDropsNothingUntilItOpens) {
    Draw({.rows = {"?:solid2", "r"}, .refill = true});
    Burst({0, 1});
    EXPECT_THAT(Board(), ElementsAre("X", "."));
    Cell({0, 0})->DestroyBlock();
    RunUntilStill();
    EXPECT_EQ(Field().GetItems().size(), 2u);
}

TEST_F(LayersTest, JellySpreadsUnderSugarButNotIntoClosedCells) {
    Draw({.rows = {"r b:sugar g:jelly y:wire X ?:rock #"}});
    // Bare cells gain a layer, and sugar goes from 1 to 2 while the cell's type stays sugar. Jelly
    // is not doubled, and the wire, the solid block, the rock and the hole keep their counts.
    for (const Ref<Square>& cell : Field().GetSquares()) cell->SetType(SquareTypes::JellyBlock);
    EXPECT_THAT(Layers(), ElementsAre("1 2 1 1 1 1 0"));
    EXPECT_EQ(Cell({1, 0})->type, SquareTypes::SugarSquare);
}

TEST_F(LayersTest, APieceIsDrawnOverSugarAndUnderWire) {
    Draw(
        {.rows = {"r:all"},
         .legend =
             R"("all": { "blocks": ["EmptySquare", "SugarSquare", "SugarSquare", "SugarSquare", "WireBlock"] })"});
    const auto layers = Cell({0, 0})->GetSpriteRenderers();
    const SortKey piece = Piece({0, 0})->GetSpriteRenderer()->Sorting();
    EXPECT_EQ(layers[2]->sprite.Name(), "sugar_2");
    EXPECT_LT(layers[2]->Sorting(), piece);
    EXPECT_GT(layers[3]->Sorting(), piece);
}

TEST_F(LayersTest, ChocolateGrowsOnceAMoveOntoPlainPiecesOfBareCells) {
    const struct {
        const char* name;
        std::string row, afterTwoMoves;
    } cases[] = {
        {"the oldest block that has room grows", "?:choc r b ?:choc g y", "X X X X g y"},
        {"not onto bonuses, layers or through walls", "r+ ?:choc b:sugar g:wallR ?:choc I", "r+ X b g X I"},
        {"a spawner grows a chain, and other chocolate rests", "?:pot r b g ?:choc y", "# X X g X y"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The last row keeps a move open, or the level would be lost.
        Draw({.rows = {each.row, "# # # # # #", "p p y p # #"}});
        // The extra 1.1 seconds let the rest after growing run out, so that both moves can add a
        // block: in the first case r and b both go.
        for (int move = 0; move < 2; ++move) {
            PassTurn();
            RunSeconds(1.1);
        }
        EXPECT_EQ(Board().front(), each.afterTwoMoves);
    }
}

TEST_F(LayersTest, ChocolateRestsAfterAMoveThatTookSome) {
    Draw({.rows = {"r ?:choc # ?:choc b g"}});
    // The burst takes the chocolate beside it in this newly numbered move, so the block in column
    // 3 rests. The next turn takes none, and it grows onto b.
    ++Manager().moveID;
    Burst({0, 0});
    EXPECT_THAT(Board(), ElementsAre(". . # X b g"));
    PassTurn();
    EXPECT_THAT(Board(), ElementsAre(". . # X X g"));
}

TEST_F(LayersTest, ChocolateSpawnersTakeTurnsAndCloseTheEntryTheyCover) {
    Draw({.rows = {"?:pot ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ?:pot"}, .refill = true});
    for (int move = 1; move <= 12; ++move) {
        PassTurn();
        EXPECT_EQ(Field().CountSquaresByType(SquareTypes::ThrivingBlock), move);
    }
    // Of the 18 cells between the spawners 12 are covered, which leaves 6 pieces. That both end
    // cells are covered shows that both spawners grew.
    EXPECT_EQ(Field().GetItems().size(), 6u);
    EXPECT_FALSE(Piece({1, 0}) || Piece({18, 0}));
}

// The second in which chocolate rests after growing outlasts the block that grew.
TEST_F(LayersTest, ChocolateGrowsOnAfterTheBlockThatGrewIsEaten) {
    Draw({.rows = {"?:choc r b g", "# y p y", "# g y b"}});
    PassTurn();
    ASSERT_THAT(Board(), ElementsAre("X X b g", "# y p y", "# g y b"));
    Cell({0, 0})->DestroyBlock();
    RunSeconds(1.1);
    PassTurn();
    EXPECT_THAT(Board(), ElementsAre(". X b g", "# X p y", "# g y b"));
}

// Once a spawner has gone, the spawners left must not find eaten chocolate in their lists.
TEST_F(LayersTest, ASpawnerPassesOverEatenChocolateOnceAnotherHasGone) {
    Draw({.rows = {"?:pot ? ? ? ? ? ?:pot"}, .refill = true});
    for (int move = 0; move < 20 && !Cell({1, 0})->IsTypeExist(SquareTypes::ThrivingBlock); ++move)
        PassTurn();
    ASSERT_TRUE(Cell({1, 0})->IsTypeExist(SquareTypes::ThrivingBlock));
    // Switching off the right spawner's block leaves the left one alone, and its grown block is
    // then eaten. The next turn must cover the same cell again.
    Cell({6, 0})->GetSubSquare()->Object().SetActive(false);
    Cell({1, 0})->DestroyBlock();
    RunUntilStill();
    PassTurn();
    EXPECT_TRUE(Cell({1, 0})->IsTypeExist(SquareTypes::ThrivingBlock));
}

}  // namespace
}  // namespace qb
