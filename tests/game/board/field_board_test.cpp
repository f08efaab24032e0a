#include "game/board/board_test.h"
#include "game/board/outline_border.h"

namespace qb {
namespace {

using FieldBoardTest = BoardTest;

int CountChildren(const Square& cell, std::string_view name) {
    return static_cast<int>(std::ranges::count_if(
        cell.Object().Children(), [&](const auto& child) { return child->name.starts_with(name); }));
}

TEST_F(FieldBoardTest, TheFirstFillLeavesNoMatchEvenWithThreeColours) {
    for (int game = 0; game < 10; ++game) {
        Draw({.rows = Rows(11, "? ? ? ? ? ? ? ? ? ? ?"), .level = R"("colorLimit": 3)"});
        const Rows dealt = Board();
        PassTurn();
        EXPECT_EQ(Board(), dealt);
    }
}

TEST_F(FieldBoardTest, MatchesThatTheLevelMakesDoNotHoldUpTheStart) {
    Draw({.rows = {"r r r ?", "b b ? ?", "b b ? ?"}});
    EXPECT_THAT(Board()[0], testing::MatchesRegex("r r r [^r]"));
    // Every colour matches in the middle.
    EXPECT_NO_THROW(Draw({.rows = {"r r ? b b", "# # g # #", "# # g # #"}, .level = R"("colorLimit": 3)"}));
}

TEST_F(FieldBoardTest, UpToTwoRandomPiecesStartAsMarmalades) {
    for (const auto& [row, marmalades] : {std::pair{"r ? ? ? ?", 2u}, {"r ? b", 1u}, {"r b", 0u}}) {
        Draw({.rows = {row}, .level = R"("enableMarmalade": true)"});
        EXPECT_EQ(Field().GetAllExtaItems().size(), marmalades) << row;
        EXPECT_EQ(Piece({0, 0})->currentType, ItemsTypes::NONE);
    }
}

TEST_F(FieldBoardTest, LooksUpCellsByPosition) {
    Draw({.rows = Rows(5, "? ? ?")});
    EXPECT_FALSE(Field().GetSquare(-1, 5));
    EXPECT_EQ(Field().GetSquare(-1, 5, true), Cell({0, 4}));
    EXPECT_EQ(Field().GetSquare(Vec2(2.5f, 3.5f)), Cell({2, 4}));
    EXPECT_THAT(Field().GetFieldSeqment({0, 1}, {-1, 0}), ElementsAre(nullptr, Cell({0, 1})));
    EXPECT_EQ(Field().GetRandomItems(99).size(), 15u);
    EXPECT_TRUE(Field().GetRandomItems(-1).empty());
    EXPECT_NEAR(Cell({1, 2})->Object().Position().y, 0, 1e-4);
}

TEST_F(FieldBoardTest, TheColourCountAroundACellRunsOnFromSideToSide) {
    const struct {
        Rows rows;
        int count;
    } cases[] = {
        {{"b b", "r g", "r y"}, 2},
        {{"b r", "r g", "r y"}, 1},
        {{"b y", "g y", "r g"}, 1},
    };
    for (const auto& each : cases) {
        Draw({.rows = each.rows});
        EXPECT_EQ(Cell({0, 0})->GetMatchColorAround(0), each.count) << testing::PrintToString(each.rows);
    }
}

TEST_F(FieldBoardTest, OutlinesFollowTheEdgesAndTheHoles) {
    Draw({.rows = {"? ? ?", "? ? ?", "? ? #"}});
    EXPECT_EQ(CountChildren(*Cell({0, 0}), "Border"), 2);
    EXPECT_EQ(CountChildren(*Cell({1, 1}), "Border"), 0);
    EXPECT_EQ(CountChildren(*Cell({2, 1}), "Border"), 2);
    EXPECT_EQ(CountChildren(*Cell({2, 2}), "Border"), 0);

    OutlineBorder(3, 3, Field());
    EXPECT_EQ(CountChildren(*Cell({0, 0}), "OutlineCorner"), 2);
    EXPECT_EQ(CountChildren(*Cell({1, 0}), "OutlineCorner"), 1);
    EXPECT_EQ(CountChildren(*Cell({1, 1}), "Outline"), 0);
    EXPECT_GT(CountChildren(*Cell({2, 2}), "OutlineInnerCorner"), 0);
    EXPECT_EQ(CountChildren(*Cell({2, 2}), "OutlineStraight"), 0);
}

TEST_F(FieldBoardTest, CellsSwayInLinesAcrossTheirFlow) {
    Draw({.rows = {"?:in ?:in ?:left", "? ? ?:left"}});
    EXPECT_THAT(*Cell({0, 1})->squaresGroup, testing::UnorderedElementsAre(Cell({0, 1}), Cell({1, 1})));
    EXPECT_THAT(*Cell({2, 0})->squaresGroup, testing::UnorderedElementsAre(Cell({2, 0}), Cell({2, 1})));
    EXPECT_EQ(Cell({0, 0})->squaresGroup, Cell({1, 0})->squaresGroup);
}

}  // namespace
}  // namespace qb
