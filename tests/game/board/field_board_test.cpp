#include <set>

#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/board_test.h"
#include "game/board/outline_border.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/matching/combine.h"

namespace qb {
namespace {

using FieldBoardTest = BoardTest;

// The middle of each line of the outline, in hundredths of a unit from the first cell.
std::set<std::pair<int, int>> OutlinedEdges(const FieldBoard& board) {
    std::set<std::pair<int, int>> edges;
    for (const auto& picture : board.Object().GetComponentsInChildren<SpriteRenderer>()) {
        if (picture->sprite != Sprite::Find("border")) continue;
        const Vec2 place =
            (picture->Object().Position() - board.GetSquare(0, 0)->Object().Position()) * 100.f;
        edges.emplace(RoundToInt(place.x), RoundToInt(place.y));
    }
    return edges;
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

// The match check sees a long run only through a window of six from its start, and the dealt piece stands
// further on. With red and green both ruled out, the deal gives up choosing and may draw red.
TEST_F(FieldBoardTest, TheFirstFillTakesADealtPieceOutOfALongRunThatTheLevelPlaced) {
    const struct {
        Rows rows;
        Vec2i dealt;
    } cases[] = {
        {{"# # # # # # g", "# # # # # # g", "r r r r r r ?"}, {6, 2}},
        {{"# # # # # # # g #", "# # # # # # # g #", "r r r r r r r ? r"}, {7, 2}},
        {{"r # #", "r # #", "r # #", "r # #", "r # #", "r # #", "? g g"}, {0, 6}},
    };
    for (const auto& each : cases) {
        for (int game = 0; game < 12; ++game) {
            Draw({.rows = each.rows, .level = R"("colorLimit": 3)"});
            EXPECT_EQ(Piece(each.dealt)->color(), 1) << testing::PrintToString(Board());
        }
    }
}

// The search for a ready-made block meets the red one first. The level placed it whole, so no recolouring
// takes it apart; the first fill asks past it for the yellow one, which holds a dealt piece.
TEST_F(FieldBoardTest, ABlockThatTheLevelPlacedHidesNoOtherFromTheFirstFill) {
    Draw({.rows = {"r r g y y", "r r b y y", "g b g b g"}});
    AI& search = *AI::THIS;
    EXPECT_THAT(search.GetMarmaladeCombines(&Field())->items, testing::Contains(Piece({0, 0})));
    EXPECT_FALSE(search.GetMarmaladeCombines(&Field(), true));
    Piece({4, 1})->tutorialItem = false;
    const std::optional<Combine> block = search.GetMarmaladeCombines(&Field(), true);
    ASSERT_TRUE(block);
    EXPECT_THAT(block->items, testing::Contains(Piece({4, 1})));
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

TEST_F(FieldBoardTest, BothOutlinesRunAlongTheEdgesAndRoundTheHoles) {
    Draw({.rows = {"# ? ? # ? ?", "? ? ? ? ? ?", "? ? # # ? ?", "# # ? ? ? #", "# # ? ? ? ?"}});
    const auto drawnByCells = OutlinedEdges(Field());
    EXPECT_EQ(drawnByCells.size(), 32u);

    for (const auto& picture : Field().Object().GetComponentsInChildren<SpriteRenderer>())
        picture->sprite = {};
    OutlineBorder(5, 6, Field());
    EXPECT_EQ(OutlinedEdges(Field()), drawnByCells);
}

TEST_F(FieldBoardTest, FindsCellsAndPiecesByWhatSurroundsThem) {
    Draw({.rows = {"# b:in ?:rock y", "r:in b g:wire #", "r r p o"}});
    EXPECT_THAT(Field().GetTopRow(), ElementsAre(Cell({1, 0}), Cell({2, 0}), Cell({3, 0}), Cell({0, 1})));
    EXPECT_EQ(Field().GetTopSquareInCol(2), Cell({2, 2}));
    EXPECT_THAT(Field().GetSimpleItemsInRow(9), ElementsAre(Cell({1, 1})));
    EXPECT_THAT(Field().GetLonelyItemsOrCage(), ElementsAre(Piece({2, 1})));
    EXPECT_THAT(Field().GetMatches(), ElementsAre(ElementsAre(Piece({0, 1}), Piece({0, 2}), Piece({1, 2}))));
    // The entry's own sequence, and the one that starts in the hole above it.
    EXPECT_THAT(Field().GetCurrentSequence(Cell({0, 1})),
                ElementsAre(Cell({0, 2}), Cell({0, 1}), Cell({0, 2}), Cell({0, 1}), Cell({0, 0})));
    EXPECT_EQ(Field().GetItemsFromBottomOrder().front(), Piece({1, 2}));
}

TEST_F(FieldBoardTest, NewColoursForACombineSpareThePlacedPieces) {
    Draw({.rows = {"r ?"}});
    std::set<int> placed, dealt;
    for (int draw = 0; draw < 20; ++draw) {
        Field().ChangeFoundCombines(std::vector<Combine>{{.items = Field().GetItems()}});
        placed.insert(Piece({0, 0})->color());
        dealt.insert(Piece({1, 0})->color());
    }
    EXPECT_THAT(placed, ElementsAre(0));
    EXPECT_GT(dealt.size(), 1u);
}

TEST_F(FieldBoardTest, CellsSwayInLinesAcrossTheirFlow) {
    Draw({.rows = {"?:in ?:in ?:left", "? ? ?:left"}});
    EXPECT_THAT(*Cell({0, 1})->squaresGroup, testing::UnorderedElementsAre(Cell({0, 1}), Cell({1, 1})));
    EXPECT_THAT(*Cell({2, 0})->squaresGroup, testing::UnorderedElementsAre(Cell({2, 0}), Cell({2, 1})));
    EXPECT_EQ(Cell({0, 0})->squaresGroup, Cell({1, 0})->squaresGroup);
}

// The screen fit moves a board that is already filled.
TEST_F(FieldBoardTest, AMovedBoardTakesItsPiecesAlong) {
    Draw({.rows = {"r b", "g y"}});
    Field().SetPosition(Field().GetPosition() + Vec2(3, 1));
    for (const Ref<Square>& square : Field().GetSquares())
        EXPECT_LT(Distance(square->item->Object().Position(), square->Object().Position()), 1e-4f);
}

}  // namespace
}  // namespace qb
