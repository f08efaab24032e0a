/*
 * Draws small windows of cells and checks how the combiner measures, turns and compares them, and
 * which bonus it picks from them. Window turns a drawing into cells, both for what is tested and
 * for most patterns it is held against, so both sides go through the same reduction. The
 * PatternGeometry tests need no level and call the static steps one by one; the last test runs
 * them together through a combiner object.
 */
#include "game/pieces/matching/bonus_item_combiner.h"
#include "game/pieces/matching/combine_manager.h"
#include "piece_test.h"

namespace qb {
namespace {

using enum ItemsTypes;
using Cells = BonusItemCombiner::Cells;
using PatternTest = PieceTest;

// The cells of a drawing, "x" marked, reduced to the box of the marked ones.
Cells Window(const Rows& rows) {
    // Unmarked cells are pushed too, row by row, with an item that is false. A position holds the
    // column as x and the row as y, counted downwards from the top.
    Cells cells;
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t col = 0; col < rows[row].size(); ++col) {
            cells.push_back({.position = Vec2(col, row), .item = rows[row][col] == 'x'});
        }
    }
    return BonusItemCombiner::SimplifyArray(cells).matrix;
}

// Keeps the order of the cells, so two results are equal only if they list the same places in the
// same sequence. Whether a cell is marked does not enter into it.
std::vector<Vec2> Positions(const Cells& cells) {
    std::vector<Vec2> positions;
    for (const ItemTemplate& cell : cells) positions.push_back(cell.position);
    return positions;
}

TEST(PatternGeometry, TheBaseNodeIsWhereTheLongestUnbrokenLinesMeet) {
    const struct {
        const char* name;
        Rows drawn;
        // Column first, then row: {0, 2} is the lower left corner of the L.
        Vec2 node;
    } cases[] = {
        {"a row takes its first cell", {"xxxx"}, {0, 0}},
        {"a column too", {"x", "x", "x"}, {0, 0}},
        {"an L its corner", {"x..", "x..", "xxx"}, {0, 2}},
        {"a T where the bar meets the stem", {"xxx", ".x.", ".x."}, {1, 0}},
        {"a tie goes to the first in the rows", {"xx", "xx"}, {0, 0}},
        {"a broken row counts for nothing", {"x.xx", "x...", "x..."}, {0, 1}},
    };
    // In the broken case the gap in row 0 keeps its three marks from counting, so the node is not
    // the corner (0, 0) but the next cell of the left column, (0, 1).
    for (const auto& each : cases) {
        EXPECT_EQ(BonusItemCombiner::GetBaseNode(Window(each.drawn)), each.node) << each.name;
    }
}

TEST(PatternGeometry, AStripedPatternKeepsItsDirectionAndOthersTurnAllFourWays) {
    const Cells drawn = Window({"x....", "x....", "xxx..", ".....", "....."});
    // The same drawing gives two matrices for a striped kind and four for a package, so the kind
    // passed in decides how many turns there are to compare.
    EXPECT_EQ(BonusItemCombiner::RotatePatternMatrices(drawn, HORIZONTAL_STRIPED).size(), 2u);
    const auto turns = BonusItemCombiner::RotatePatternMatrices(drawn, PACKAGE);
    ASSERT_EQ(turns.size(), 4u);
    // The first turn mirrors the drawing through its centre; the third is the drawing itself.
    EXPECT_EQ(Positions(turns[0].matrix), Positions(Window({"xxx", "..x", "..x"})));
    EXPECT_EQ(Positions(turns[2].matrix), Positions(Window({"x..", "x..", "xxx"})));
    // The node turns with the drawing: the corner of the L at (0, 2), mirrored through the centre
    // (1, 1), lands on (2, 0).
    EXPECT_EQ(turns[0].nodeItem, Vec2(2, 0));
}

TEST(PatternGeometry, ALineTakesTheWholeLongestRunAndAShapeOnlyItsOwnCells) {
    const struct {
        const char* name;
        Rows window, pattern;
        size_t found;  // 0: no match
    } cases[] = {
        {"four in a row hold a line of four", {"xxxxx"}, {"xxxx"}, 5},
        {"three do not", {"xxx"}, {"xxxx"}, 0},
        {"a column is no row", {"x", "x", "x", "x"}, {"xxxx"}, 0},
        {"the upper of two equal runs", {"xxxx.", ".xxxx"}, {"xxxx"}, 4},
        {"an L anywhere in the window", {".x..", ".x..", ".xxx", "x..."}, {"x..", "x..", "xxx"}, 5},
        {"a shape needs all its cells", {"x..", "x..", "xx."}, {"x..", "x..", "xxx"}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Cells found;
        EXPECT_EQ(BonusItemCombiner::CompareMatrix(Window(each.window), Window(each.pattern), found),
                  each.found > 0);
        // Without a match the list has to stay empty. With one, a line may return more cells than
        // its pattern has, five for a pattern of four, while the L leaves out the sixth mark of
        // its window.
        EXPECT_EQ(found.size(), each.found);
        // Off the whole places by less than the comparer's reach, a pattern is searched for cell by cell,
        // with the same answer.
        Cells nudged = Window(each.pattern);
        for (ItemTemplate& cell : nudged) cell.position += Vec2(2e-6f, -1e-6f);
        Cells foundNudged;
        EXPECT_EQ(BonusItemCombiner::CompareMatrix(Window(each.window), nudged, foundNudged), each.found > 0);
        EXPECT_EQ(Positions(foundNudged), Positions(found));
    }
}

TEST(PatternGeometry, AGridMadeForEditingHoldsItsCellsInPlace) {
    ItemCombineBehaviour patterns;
    patterns.Init();
    // A second call must not add another grid: one is expected after both, and a single RemoveItem
    // then leaves none.
    patterns.Init();
    ASSERT_EQ(patterns.matrix.size(), 1u);
    const ItemTemplate cell = patterns.matrix[0].items[ItemCombineBehaviour::GetPositionArray(3, 1)];
    EXPECT_EQ(cell.position, Vec2(3, 1));
    EXPECT_FALSE(cell.item);
    patterns.RemoveItem();
    EXPECT_TRUE(patterns.matrix.empty());
}

TEST(PatternGeometry, OfTheKindsThePreferredOneOrElseTheHighest) {
    EXPECT_EQ(BonusItemCombiner::GetCombineType(NONE, {}), NONE);
    EXPECT_EQ(BonusItemCombiner::GetCombineType(NONE, {PACKAGE, MARMALADE}), PACKAGE);
    // A preferred kind that is not among those found gives NONE. The highest kind is taken only
    // when no preference is passed.
    EXPECT_EQ(BonusItemCombiner::GetCombineType(PACKAGE, {MARMALADE}), NONE);
    EXPECT_EQ(BonusItemCombiner::GetCombineType(PACKAGE, {MARMALADE, PACKAGE}), PACKAGE);
}

// A row of four gives vertical stripes and a column of four horizontal ones. The marmalade with
// five marks takes just the four of its square.
TEST_F(PatternTest, TheFirstPatternByPriorityDecidesTheKind) {
    const struct {
        Rows window;
        ItemsTypes kind;
        size_t found;
    } cases[] = {
        {{"xxxxx"}, MULTICOLOR, 5},
        {{"xxxx"}, VERTICAL_STRIPED, 4},
        {{"x", "x", "x", "x"}, HORIZONTAL_STRIPED, 4},
        {{"xx", "xx"}, MARMALADE, 4},
        // A package comes before a line of four.
        {{"xxxx", "x...", "x..."}, PACKAGE, 5},
        {{"xx..", "xxx."}, MARMALADE, 4},
        {{"xxx"}, NONE, 0},
    };
    // One combiner serves all the windows, so a result must not depend on the window before it.
    BonusItemCombiner combiner;
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.window));
        Cells found;
        EXPECT_EQ(combiner.GetBonusCombine(Window(each.window), found, NONE), each.kind);
        EXPECT_EQ(found.size(), each.found);
    }
}

}  // namespace
}  // namespace qb
