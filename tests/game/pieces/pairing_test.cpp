#include "piece_test.h"

namespace qb {
namespace {

constexpr Vec2i kLeftCell{2, 2}, kRightCell{3, 2};
constexpr Vec2i kOtherReds[] = {{0, 0}, {6, 0}, {1, 4}, {5, 4}};

class PairingTest : public PieceTest, public testing::WithParamInterface<bool> {
protected:
    bool DraggedLeftwards() const { return GetParam(); }

    // Every cell has a layer of sugar, to show whether it was hit.
    bool PlayPair(const std::string& left, const std::string& right) {
        StartPinned({.rows = {"r g y p o g r",
                              "y p o g y p o",
                              "o g " + left + " " + right + " p y g",
                              "p y p o g o p",
                              "g r g y p r y"},
                     .legend = R"("low": { "item": { "TargetMarmaladePositions": [[6, 4], [0, 3]] } },
                                  "high": { "item": { "TargetMarmaladePositions": [[0, 1], [6, 1]] } })",
                     .board = R"("cell": { "block": "SugarSquare", "blockLayer": 1 })"});
        return DraggedLeftwards() ? Play(kRightCell, kLeftCell) : Play(kLeftCell, kRightCell);
    }

    // "o" is untouched and "." cleared and hit; "_" is cleared without a hit, and "x" hit but not cleared.
    static Rows Marks() {
        Rows rows(Field().fieldData.maxRows);
        for (const Ref<Square>& cell : Field().squaresArray) {
            const bool hit = cell->subSquares.empty();
            rows[cell->row] += cell->item ? (hit ? 'x' : 'o') : (hit ? '.' : '_');
        }
        return rows;
    }

    static int PiecesScored() {
        int score = LevelManager::Score;
        for (const Ref<Square>& cell : Field().squaresArray) score -= cell->subSquares.empty() ? cell->score : 0;
        return score / 10;
    }
};

INSTANTIATE_TEST_SUITE_P(EitherWay, PairingTest, testing::Bool());

TEST_P(PairingTest, OnlyTwoBonusesOrAMulticolourAndAPlainPieceSwapWithoutAMatch) {
    const std::string kinds[] = {"b", "b-", "b|", "b+", "b^", "*", "I", "@", "b!"};
    const auto isBonus = [](int kind) { return kind >= 1 && kind <= 5; };
    for (int left = 0; left < std::ssize(kinds); ++left) {
        for (int right = left; right < std::ssize(kinds); ++right) {
            SCOPED_TRACE(kinds[left] + " " + kinds[right]);
            const bool accepted = (isBonus(left) && isBonus(right)) || (left == 0 && kinds[right] == "*");
            EXPECT_EQ(PlayPair(kinds[left], kinds[right]), accepted);
            EXPECT_EQ(Data().limit, accepted ? 19 : 20);
            EXPECT_EQ(!Piece(kLeftCell) && !Piece(kRightCell), accepted);
            EXPECT_EQ(LevelManager::Score > 0, accepted);
        }
    }
}

TEST_P(PairingTest, EachPairClearsHitsAndScoresItsOwnArea) {
    const Rows cross = DraggedLeftwards() ? Rows{"oo.oooo", "oo.oooo", ".......", "oo.oooo", "oo.oooo"}
                                          : Rows{"ooo.ooo", "ooo.ooo", ".......", "ooo.ooo", "ooo.ooo"};
    const struct {
        std::string left, right;
        int scored;
        Rows marks;
    } cases[] = {
        {"r-", "b|", 9, cross},
        {"r-", "b-", 9, cross},
        {"r|", "b+", 25, {"o...ooo", ".......", ".......", ".......", "o...ooo"}},
        {"r+", "b+", 10, {"ooooooo", "o....oo", "o....oo", "o....oo", "ooooooo"}},
        {"r^:low", "b-", 20, {"ooooooo", "ooooooo", ".......", ".......", "......."}},
        {"r^:low", "b|", 15, {".o.ooo.", ".o.ooo.", ".o..oo.", ".o.ooo.", ".o.ooo."}},
        {"r^:low", "b+", 16, {"ooooooo", "o...ooo", "....ooo", "....o..", "..ooo.."}},
        {"r^:low", "b^:high", 4, {"ooooooo", ".ooooo.", "oo..ooo", ".oooooo", "oooooo."}},
        {"*", "r", 5, {".ooooo.", "ooooooo", "oo._ooo", "ooooooo", "o.ooo.o"}},
        {"*", "r+", 25, {"..ooo..", "....o..", "o...ooo", ".......", "...o..."}},
        {"*", "*", 33, {".......", ".......", "..__...", ".......", "......."}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.left + " " + each.right);
        const EventCount turns(LevelManager::OnTurnEnd);
        EXPECT_TRUE(PlayPair(each.left, each.right));
        EXPECT_EQ(Marks(), each.marks);
        EXPECT_EQ(PiecesScored(), each.scored);
        EXPECT_EQ(turns.count, 1);
    }
}

TEST_P(PairingTest, AMulticolourAndAStripedPieceSendALineThroughEveryPieceOfThatColour) {
    ASSERT_TRUE(PlayPair("*", "r-"));
    EXPECT_EQ(Marks()[2], ".......");
    for (const Vec2i red : kOtherReds) {
        const bool rowCleared = Manager().GetRow(Cell(red)).empty();
        EXPECT_TRUE(rowCleared || Manager().GetColumn(red.x).empty()) << testing::PrintToString(Marks());
    }
}

TEST_P(PairingTest, AMulticolourAndAMarmaladeLaunchEveryPieceOfThatColour) {
    ASSERT_TRUE(PlayPair("*", "r^:high"));
    for (const Vec2i red : kOtherReds) EXPECT_FALSE(Piece(red));
    // Five marmalades, and two flies from each.
    EXPECT_EQ(PiecesScored(), 15);
}

TEST_P(PairingTest, AMulticolourSweepsTheColourOfABombThatMakesAMatch) {
    StartPinned({.rows = {"r r * r! g", "b y p g r"}});
    ASSERT_TRUE(DraggedLeftwards() ? Play({3, 0}, {2, 0}) : Play({2, 0}, {3, 0}));
    EXPECT_THAT(Board(), testing::ElementsAre(". . . . g", "b y p g ."));
}

}  // namespace
}  // namespace qb
