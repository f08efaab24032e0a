#include <set>

#include "piece_test.h"

namespace qb {
namespace {

using Tokens = std::vector<std::string>;

constexpr Vec2i kLeftCell{2, 2}, kRightCell{3, 2};

// What a swap does, as one mark a cell: "." cleared and hit, "_" cleared without a hit, "x" hit with its
// piece left, "o" untouched, "?" up to chance.
struct Outcome {
    int piecesScored;
    Rows marks;
};

// Each of `left` is swapped with each of `right`. Only an orange piece on the left makes a match. A bonus
// that is still going off a second into the turn is destroyed anew by the turn's wait, and scored then.
struct Pairing {
    Tokens left, right;
    Outcome outcome;
    // Where it matters that the right piece is the one dragged.
    std::optional<Outcome> leftwards;
};

// Where the number of pieces cleared is up to chance: each is scored, except the multicolour, or each without
// exception.
constexpr int kAllButOne = -1;
constexpr int kAll = -2;

const Outcome kRefused{0, {"ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"}};
const Outcome kMatchOnly{3, {"ooooooo", "ooo.ooo", "ooo.ooo", "ooo.ooo", "ooooooo"}};

const Pairing kPairings[] = {
    // Two bonuses.
    {{"r-", "r|"},
     {"b-", "b|"},
     {9, {"ooo.ooo", "ooo.ooo", ".......", "ooo.ooo", "ooo.ooo"}},
     Outcome{9, {"oo.oooo", "oo.oooo", ".......", "oo.oooo", "oo.oooo"}}},
    {{"r-", "r|"}, {"b+"}, {25, {"o...ooo", ".......", ".......", ".......", "o...ooo"}}},
    {{"r+"}, {"b+"}, {11, {"ooooooo", "o....oo", "o....oo", "o....oo", "ooooooo"}}},
    {{"r^:low"}, {"b-"}, {21, {"ooooooo", "ooooooo", ".......", ".......", "......."}}},
    {{"r^:low"}, {"b|"}, {16, {".o.ooo.", ".o.ooo.", ".o..oo.", ".o.ooo.", ".o.ooo."}}},
    {{"r^:low"}, {"b+"}, {17, {"ooooooo", "o...ooo", "....ooo", "....o..", "..ooo.."}}},
    {{"r^:low"}, {"b^:high"}, {6, {"ooooooo", ".ooooo.", "oo..ooo", ".oooooo", "oooooo."}}},

    // A multicolour.
    {{"*"}, {"r"}, {6, {".ooooo.", "ooooooo", "oo._ooo", "ooooooo", "o.ooo.o"}}},
    {{"*"}, {"r-"}, {kAll, {".?????.", "??ooo??", ".......", "??ooo??", "?.???.?"}}},
    {{"*"}, {"r|"}, {kAll, {".?.???.", "??.oo??", "??._o??", "??.oo??", "?..??.?"}}},
    {{"*"}, {"r+"}, {26, {"..ooo..", "....o..", "o...ooo", ".......", "...o..."}}},
    {{"*"}, {"r^:high"}, {15, {".?????.", ".?????.", "??._???", "???????", "?.???.?"}}},
    {{"*"}, {"*"}, {35, {".......", ".......", "..__...", ".......", "......."}}},

    // Every other pair needs a match.
    {{"r", "r-", "r|", "r+", "r^"}, {"b"}, kRefused},
    {{"r", "r-", "r|", "r+", "r^", "*", "I", "@", "r!"}, {"I", "@", "b!"}, kRefused},

    // With one, the matched piece goes off as it would alone.
    {{"o", "o!"}, {"b", "b-", "b|", "b+", "I", "b!"}, kMatchOnly},
    {{"o"}, {"b^"}, kMatchOnly},
    {{"o", "o!"}, {"@"}, {4, {"ooooooo", "ooo.ooo", "oo_.ooo", "ooo.ooo", "ooooooo"}}},
    {{"o-"}, {"b", "b!"}, {9, {"ooooooo", "ooo.ooo", ".......", "ooo.ooo", "ooooooo"}}},
    {{"o-"}, {"I"}, {8, {"ooooooo", "ooo.ooo", "..x....", "ooo.ooo", "ooooooo"}}},
    {{"o|"}, {"b", "I", "b!"}, {5, {"ooo.ooo", "ooo.ooo", "ooo.ooo", "ooo.ooo", "ooo.ooo"}}},
    {{"o+"}, {"b", "b!"}, {9, {"ooooooo", "oo...oo", "oo...oo", "oo...oo", "ooooooo"}}},
    {{"o+"}, {"I"}, {8, {"ooooooo", "oo...oo", "oox..oo", "oo...oo", "ooooooo"}}},
    {{"o^:low"}, {"b"}, {5, {"ooooooo", "ooo.ooo", "ooo.ooo", ".oo.ooo", "oooooo."}}},
    // But a dragged marmalade launches at any partner that is not plain, and takes a bomb along.
    {{"o^:low"},
     {"b!"},
     {6, {"ooooooo", "ooo.ooo", "oo..ooo", ".oo.ooo", "oooooo."}},
     Outcome{5, {"ooooooo", "ooo.ooo", "ooo.ooo", ".oo.ooo", "oooooo."}}},
    {{"o"}, {"*"}, {9, {"oooo.oo", "oo..oo.", ".o_.ooo", "ooo.o.o", "ooooooo"}}},
    // A bomb hands nothing to the multicolour. Dragged, the multicolour fires at nothing, and the turn's wait
    // sets it off at a random colour.
    {{"o!"}, {"*"}, kMatchOnly, Outcome{kAll, {"???????", "???????", "???????", "???????", "???????"}}},
};

// The token without its colour and its legend entry.
std::string KindOf(const std::string& token) {
    const std::string piece = token.substr(0, token.find(':'));
    return std::islower(piece.front()) ? piece.substr(1) : piece;
}

class PairingTest : public PieceTest, public testing::WithParamInterface<bool> {
protected:
    bool DraggedLeftwards() const { return GetParam(); }

    bool SwapPair() { return DraggedLeftwards() ? Play(kRightCell, kLeftCell) : Play(kLeftCell, kRightCell); }

    void ExpectOutcome(const std::string& left, const std::string& right, const Outcome& expected) {
        SCOPED_TRACE(left + " " + right);
        StartWithPair(left, right);
        const bool accepted = expected.marks != kRefused.marks;
        std::vector<ItemInPlay> before;
        for (const Ref<Square>& cell : Field().squaresArray) before.emplace_back(cell->item);
        if (accepted) std::swap(before[IndexOf(kLeftCell)], before[IndexOf(kRightCell)]);

        const EventCount turns(LevelManager::OnTurnEnd);
        SwapPair();

        EXPECT_EQ(Marks(expected.marks), expected.marks);
        const auto cleared = std::ssize(before) - std::ssize(Field().GetItems());
        EXPECT_EQ(PiecesScored(), expected.piecesScored == kAll         ? cleared
                                  : expected.piecesScored == kAllButOne ? cleared - 1
                                                                        : expected.piecesScored);
        for (const Ref<Square>& cell : Field().squaresArray) {
            EXPECT_EQ(cell->item, before[IndexOf({cell->col, cell->row})].Get())
                << "a piece has moved or appeared";
        }
        EXPECT_EQ(turns.count, accepted ? 1 : 0);
        EXPECT_EQ(Data().limit, accepted ? 19 : 20);
    }

    // Every cell has a layer of sugar, to show whether it was hit.
    void StartWithPair(const std::string& left, const std::string& right) {
        StartPinned({.rows = {"r g y p o g r", "y p o o y p o", "o g " + left + " " + right + " p y g",
                              "p y p o g o p", "g r g y p r y"},
                     .legend = R"("low": { "item": { "TargetMarmaladePositions": [[6, 4], [0, 3]] } },
                                  "high": { "item": { "TargetMarmaladePositions": [[0, 1], [6, 1]] } })",
                     .board = R"("cell": { "block": "SugarSquare", "blockLayer": 1 })"});
    }

    static int IndexOf(Vec2i cell) { return cell.y * Field().fieldData.maxCols + cell.x; }

    static Rows Marks(const Rows& expected) {
        Rows rows(Field().fieldData.maxRows);
        for (const Ref<Square>& cell : Field().squaresArray) {
            const bool hit = cell->subSquares.empty();
            const char mark = cell->item ? (hit ? 'x' : 'o') : (hit ? '.' : '_');
            rows[cell->row] += expected[cell->row][cell->col] == '?' ? '?' : mark;
        }
        return rows;
    }

    static int PiecesScored() {
        int score = LevelManager::Score;
        for (const Ref<Square>& cell : Field().squaresArray)
            score -= cell->subSquares.empty() ? cell->score : 0;
        return score / 10;
    }
};

INSTANTIATE_TEST_SUITE_P(EitherWay, PairingTest, testing::Bool());

TEST_P(PairingTest, EachPairOfKindsClearsHitsScoresAndLeavesWhatItShould) {
    std::set<std::set<std::string>> covered;
    for (const Pairing& each : kPairings) {
        const Outcome& outcome = DraggedLeftwards() && each.leftwards ? *each.leftwards : each.outcome;
        for (const std::string& left : each.left) {
            for (const std::string& right : each.right) {
                ExpectOutcome(left, right, outcome);
                covered.insert({KindOf(left), KindOf(right)});
            }
        }
    }
    constexpr size_t kKinds = static_cast<size_t>(ItemsTypes::TimeBomb) + 1;
    EXPECT_EQ(covered.size(), kKinds * (kKinds + 1) / 2);
}

TEST_P(PairingTest, AMulticolourAndAStripedPieceSendALineThroughEveryPieceOfThatColour) {
    StartWithPair("*", "r-");
    ASSERT_TRUE(SwapPair());
    for (const Vec2i red : {Vec2i(0, 0), Vec2i(6, 0), Vec2i(1, 4), Vec2i(5, 4)}) {
        const bool rowCleared = Manager().GetRow(Cell(red)).empty();
        EXPECT_TRUE(rowCleared || Manager().GetColumn(red.x).empty()) << testing::PrintToString(Board());
    }
}

}  // namespace
}  // namespace qb
