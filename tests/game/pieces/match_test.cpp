/*
 * Checks which pieces make up a match and which bonus they leave, first by playing swaps and
 * falls, then by asking CombineManager directly. GetCombines scans a board for runs of one colour
 * and joins those that cross into groups. CheckCombines starts from groups already gathered, with
 * a map from piece to group. In both, nextType is the bonus to be made, and NONE stands for a
 * plain match. They part ways over a group that fits no pattern: the scan can drop it, while the
 * group check falls back to its fullest line.
 */
#include "game/pieces/matching/combine_manager.h"
#include "piece_test.h"
#include "playtest/swaps.h"

namespace qb {
namespace {

using testing::ElementsAre;
using MatchTest = PieceTest;

// The first separator stands on the cell's left side. In "r r:L b r r" the red moved into the gap
// would make five, but the wall leaves out the first one, so the other four make a striped piece
// and not a multicolour.
constexpr const char* kWalls = R"("L": { "separatorIndexes": [true, false, false, false] })";

TEST_F(MatchTest, ASwapClearsItsMatchAndLeavesTheBonusOfItsShape) {
    // In the first case the r from column 3 changes places with the b of column 2, so b ends up
    // alone at the end of the row. A bonus appears where the moved piece landed. A row of four
    // leaves |, a column of four leaves -.
    const struct {
        const char* name;
        Rows before;
        Vec2i from, to;
        Rows after;
    } cases[] = {
        {"row of three", {"r r b r"}, {3, 0}, {2, 0}, {". . . b"}},
        {"the partner's column", {"r g", "b r", "r y"}, {0, 1}, {1, 1}, {". g", ". b", ". y"}},
        {"one match each", {"r r b", "b b r"}, {2, 0}, {2, 1}, {". . .", ". . ."}},
        {"a piece that only touches stays", {"r r b r", "r g y p"}, {3, 0}, {2, 0}, {". . . b", "r g y p"}},
        {"row of four", {"r r b r", "g y r p"}, {2, 1}, {2, 0}, {". . r| .", "g y b p"}},
        {"column of four", {"r g", "b r", "r y", "r p"}, {0, 1}, {1, 1}, {". g", "r- b", ". y", ". p"}},
        {"five in a row", {"r r b r r", "g y r p g"}, {2, 1}, {2, 0}, {". . * . .", "g y b p g"}},
        {"block", {"r r g", "r b r"}, {2, 1}, {1, 1}, {". . g", ". r^ b"}},
        {"L", {"g r y p", "y r p g", "r b r r"}, {0, 2}, {1, 2}, {"g . y p", "y . p g", "b r+ . ."}},
        {"L, turned", {"r r b r", "g y r p", "y p r g"}, {3, 0}, {2, 0}, {". . r+ b", "g y . p", "y p . g"}},
        {"T", {"g r y", "r b r", "y r p", "p r g"}, {1, 0}, {1, 1}, {"g b y", ". r+ .", "y . p", "p . g"}},
        {"a package beats a line of four",
         {"g y r p", "r r b r", "y p r g", "p g r y"},
         {2, 0},
         {2, 1},
         {"g y b p", ". . r+ r", "y p . g", "p g . y"}},
        {"a block beats a line of three",
         {"r r g", "r b r", "y r p"},
         {2, 1},
         {1, 1},
         {". . g", ". r^ b", "y r p"}},
        {"a wall cuts a line of four",
         {"r r:L b r r", "g y r p g"},
         {2, 1},
         {2, 0},
         {"r . r| . .", "g y b p g"}},
        {"the line of a bent group, not its fullest row",
         {"r g r r", "r b r y", "p r g p"},
         {1, 2},
         {1, 1},
         {"r g r r", ". . . y", "p b g p"}},
        {"a striped piece fires and still becomes the bonus",
         {"r r b r g", "g y r- p y"},
         {2, 1},
         {2, 0},
         {". . r| . .", "g y b p y"}},
        {"so does a package", {"r r b r g", "g y r+ p y"}, {2, 1}, {2, 0}, {". . r| . g", "g . . . y"}},
        {"a new bonus outlives the blasts of its own match",
         {"r- r+ b r g", "g y r p y"},
         {2, 1},
         {2, 0},
         {". . r| . .", ". . . p y"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Pinned, so no piece falls into a gap and the text shows just what the match and its
        // blasts removed.
        StartPinned({.rows = each.before, .legend = kWalls});
        EXPECT_TRUE(Play(each.from, each.to));
        EXPECT_EQ(Board(), each.after);
    }
}

TEST_F(MatchTest, LandingPiecesMatchInTheSameTurn) {
    Start({.rows = {"# # b #", "b b r b", "g y p g"}});
    const EventCount turns(LevelManager::OnTurnEnd);
    // With the r gone, the b above drops into its cell and completes "b b b b", which leaves b|.
    // Falling and matching belong to the turn already running, so its end is counted once.
    SetOff({2, 1});
    EXPECT_THAT(Board(), ElementsAre("# # . #", "b| . . .", "g y p g"));
    EXPECT_EQ(turns.count, 1);
}

TEST_F(MatchTest, ACagedPieceNeverCarriesTheBonus) {
    Start({.rows = {"# # b #", "b:W b r b", "g y p g"},
           .legend = R"("W": { "blocks": ["EmptySquare", "WireBlock"] })"});
    SetOff({2, 1});
    // The same fall as before, with the first b in a cage. The hit frees that piece and leaves it
    // standing, and the bonus goes to its neighbour.
    EXPECT_THAT(Board(), ElementsAre("# # . #", "b b| . .", "g y p g"));
}

TEST_F(MatchTest, TheScanMergesRunsThatCrossAndStopsAtWalls) {
    StartPinned({.rows = {"r r r g b", "r y p y b", "r g g:L g b"}, .legend = kWalls});
    std::vector<Combine> runs;
    const std::vector<Combine> groups =
        Manager().CombineManager().GetCombines(Field(), runs, ItemsTypes::NONE);

    // The red row, the red column and the b column. The wall before the third g breaks up the g's
    // of the bottom row, which would otherwise add to them. The two red runs share a corner and
    // merge, so three runs give two groups.
    EXPECT_EQ(runs.size(), 3u);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].nextType, ItemsTypes::PACKAGE);
    EXPECT_EQ(groups[1].nextType, ItemsTypes::NONE);
    EXPECT_THAT(groups[1].items, ElementsAre(Piece({4, 0}), Piece({4, 1}), Piece({4, 2})));
}

TEST_F(MatchTest, ARowThatCrossesTwoColumnsJoinsBothInOneGroup) {
    StartPinned({.rows = {"r g r", "r b r", "r r r"}});
    const std::vector<Combine> groups = Manager().CombineManager().GetCombines(Field(), ItemsTypes::NONE);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].nextType, ItemsTypes::PACKAGE);
    // Three runs of three share two corners, so 9 - 2 = 7 pieces, each listed once.
    EXPECT_THAT(groups[0].items,
                testing::UnorderedElementsAre(Piece({0, 0}), Piece({0, 1}), Piece({0, 2}), Piece({1, 2}),
                                              Piece({2, 2}), Piece({2, 1}), Piece({2, 0})));
}

TEST_F(MatchTest, TheScanPassesOverAFallingPieceAndPiecesOfNoColour) {
    // If the multicolour matched any colour, "* b b" in the bottom row would be a line of three.
    StartPinned({.rows = {"r r r r r", "g y b p g", "b p * b b"}});
    CombineManager& finder = Manager().CombineManager();
    // One falling piece splits the five reds into two pairs, too short to match. When it has
    // landed the same row gives a multicolour.
    Piece({2, 0})->falling = true;
    EXPECT_THAT(finder.GetCombines(Field(), ItemsTypes::NONE), testing::IsEmpty());
    Piece({2, 0})->falling = false;
    const std::vector<Combine> groups = finder.GetCombines(Field(), ItemsTypes::NONE);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].nextType, ItemsTypes::MULTICOLOR);
    EXPECT_EQ(groups[0].items.size(), 5u);
}

TEST_F(MatchTest, TheGroupCheckKeepsTheFullestLineOfAGroupWithoutAPattern) {
    // No colours line up on this board. The groups below are put together by position alone, which
    // shows that the check trusts the group it is given and does not compare colours.
    StartPinned({.rows = {"r g b y", "y b g r", "g r y b"}});
    const struct {
        const char* name;
        std::vector<Vec2i> group;
        std::vector<Vec2i> kept;  // empty: no match
    } cases[] = {
        {"a row", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"a row with a piece below its end", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"a column with a piece beside its end", {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, {{0, 0}, {0, 1}, {0, 2}}},
        {"a bend of three", {{0, 0}, {1, 0}, {1, 1}}, {}},
        {"a block", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Combine::Items pieces, expected;
        for (const Vec2i cell : each.group) pieces.push_back(Piece(cell));
        for (const Vec2i cell : each.kept) expected.push_back(Piece(cell));
        const auto group = std::make_shared<Combine>();
        group->ConvertToCombine(pieces);
        // The check needs both the group and an entry for each of its pieces, all pointing to the
        // same shared group.
        CombineManager::Dic map;
        for (const Ref<Item>& piece : pieces) map[piece.Get()] = group;
        const std::vector<Combine> found = Manager().CombineManager().CheckCombines(map, {group});
        // A bend of three has two pieces in its row and two in its column, so no line is long
        // enough. With a fourth piece hanging off a row of three, the row is kept and the extra
        // piece dropped.
        if (expected.empty()) {
            EXPECT_THAT(found, testing::IsEmpty());
        } else {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].items, expected);
        }
    }
}

// Every row and column of three to nine that cross on a board of nine by nine, painted over a board without
// a match. A pattern's window starts at the least column and row, and a crossing six or more cells from the
// row's left end and from the column's top leaves it without a piece: the union then makes no bonus, and a
// swap's group keeps its fullest line.
TEST_F(MatchTest, EveryCrossingOfARowAndAColumnIsMatched) {
    constexpr int kSide = 9, kShape = 0;
    StartPinned({.rows = Rows(kSide, "? ? ? ? ? ? ? ? ?")});
    CombineManager& finder = Manager().CombineManager();
    // left and up count the cells before the crossing, right and down those after it. The row
    // begins at column 0 and the column at row 0.
    for (int left = 0; left < kSide; ++left) {
        for (int up = 0; up < kSide; ++up) {
            for (int right = 0; left + right < kSide; ++right) {
                for (int down = 0; up + down < kSide; ++down) {
                    // The crossing itself adds one cell, so a sum of 2 is a line of three, the
                    // shortest that matches.
                    if (left + right < 2 || up + down < 2) continue;
                    SCOPED_TRACE(testing::Message() << "row of " << left + right + 1 << " and column of "
                                                    << up + down + 1 << " crossing at " << left << "," << up);
                    Combine::Items shape;
                    // The whole board is repainted on each round, which wipes out the previous
                    // shape. Outside the shape, row 0 reads 1 2 3 4 1 and row 1 reads 3 4 1 2 3,
                    // so column 0 alternates between 1 and 3.
                    for (const Ref<Square>& cell : Field().squaresArray) {
                        const bool inRow = cell->row == up && cell->col <= left + right;
                        const bool inColumn = cell->col == left && cell->row <= up + down;
                        // Four colours round a row, shifted every other row: no line of three.
                        cell->item->SetColor(inRow || inColumn ? kShape
                                                               : 1 + (cell->col + 2 * (cell->row % 2)) % 4);
                        if (inRow || inColumn) shape.push_back(cell->item);
                    }
                    std::vector<Combine> runs, groups;
                    ASSERT_NO_THROW(groups = finder.GetCombines(Field(), runs, ItemsTypes::NONE));
                    // Runs are reported before they are joined, so there are two even where the
                    // union gives no group.
                    EXPECT_EQ(runs.size(), 2u);
                    const auto swapped = std::make_shared<Combine>();
                    swapped->ConvertToCombine(shape);
                    CombineManager::Dic map;
                    for (const Ref<Item>& piece : shape) map[piece.Get()] = swapped;
                    std::vector<Combine> found;
                    ASSERT_NO_THROW(found = finder.CheckCombines(map, {swapped}));
                    ASSERT_EQ(found.size(), 1u);
                    // With left 8, up 6 and nothing beyond the crossing, a row of nine meets a
                    // column of seven: the scan returns nothing, and the group check keeps max(8,
                    // 6) + 1 = 9 pieces as a plain match.
                    if (left >= 6 && up >= 6) {
                        EXPECT_THAT(groups, testing::IsEmpty());
                        EXPECT_EQ(found[0].nextType, ItemsTypes::NONE);
                        EXPECT_EQ(found[0].items.size(),
                                  static_cast<size_t>(std::max(left + right, up + down) + 1));
                    } else {
                        EXPECT_NE(found[0].nextType, ItemsTypes::NONE);
                    }
                }
            }
        }
    }
}

// The block search of the first fill looks at the board being filled, not at the one in play.
TEST_F(MatchTest, ABoardOfALaterSubLevelStartsWithoutAMatch) {
    // The ? cells are filled afresh each time, and three colours make a chance match likely, so
    // repeated games give a faulty fill many openings to show itself.
    for (int game = 0; game < 20; ++game) {
        Start({.rows = {"r b r", "g y g"}, .level = R"("colorLimit": 3)", .secondBoard = Rows(4, "? ? ? ?")});
        // The last of the field boards is the second one, which is not yet in play.
        for (const Ref<Square>& cell : Manager().fieldBoards.back()->GetSquares())
            EXPECT_THAT(playtest::MatchAt(cell), testing::IsEmpty()) << game;
    }
}

TEST_F(MatchTest, TheBoardSearchGivesItsBonusToThePieceThatWasMoved) {
    StartPinned({.rows = {"r r g", "r r b"}});
    // The dragged b has no part in the red block, so the bonus falls to the piece it changed
    // places with.
    Manager().lastDraggedItem = Piece({2, 1});
    Manager().lastSwitchedItem = Piece({1, 1});

    // Without the second argument the search only reports the match; with true it also marks the
    // piece with its coming kind.
    EXPECT_EQ(Manager().CombineManager().GetCombinedItems(Field()).size(), 1u);
    EXPECT_EQ(Piece({1, 1})->NextType(), ItemsTypes::NONE);
    Manager().CombineManager().GetCombinedItems(Field(), true);
    EXPECT_EQ(Piece({1, 1})->NextType(), ItemsTypes::MARMALADE);
}

}  // namespace
}  // namespace qb
