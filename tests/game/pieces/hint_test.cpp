/*
 * Covers the search for a move to hint, the reshuffle when there is none, auto play, and the
 * prediction of a swap that makes a given kind. The hint and the prediction both leave their
 * answer in AI::THIS, as tipItem and vDirection. The hint is found while frames run, so AwaitHint
 * comes before those fields are read; the prediction answers within its call.
 */
#include "engine/base/enum_names.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/hints/bonus_item_prediction.h"
#include "piece_test.h"
#include "playtest/swaps.h"

namespace qb {
namespace {

class HintTest : public PieceTest {
protected:
    // Reads tipItem and its square unchecked, so call it only after a hint or a prediction has
    // been found.
    static Vec2i TipCell() { return {AI::THIS->tipItem->square->col, AI::THIS->tipItem->square->row}; }

    bool AwaitHint() {
        return RunUntil([] { return !AI::THIS->GetCombine().empty(); }, 2);
    }
};

// L walls a cell off from its left neighbour and T from the one above. A piece in a W cage cannot
// be swapped but still counts as a partner in a match.
constexpr const char* kObstacles = R"("L": { "separatorIndexes": [true, false, false, false] },
                                      "T": { "separatorIndexes": [false, false, true, false] },
                                      "W": { "blocks": ["EmptySquare", "WireBlock"] })";

TEST_F(HintTest, TheHintPointsTheWayOfAMoveThatIsAccepted) {
    const struct {
        const char* name;
        Rows rows;
        Vec2i mover;
        Vec2 direction;
    } cases[] = {
        {"up into a row", {"r r b", "g y r"}, {2, 1}, kUp},
        {"along a row", {"r b r r"}, {0, 0}, kRight},
        {"sideways into a column", {"b r", "r g", "r y"}, {1, 0}, kLeft},
        {"down into a gap", {"g r y", "r b r"}, {1, 0}, kDown},
        {"up into a block", {"r r", "r b", "# r"}, {1, 2}, kUp},
        {"down into a block", {"r g", "b r", "r r"}, {0, 0}, kDown},
        {"to caged partners", {"r:W r:W b r"}, {3, 0}, kLeft},
        {"two bonuses", {"r- b+"}, {0, 0}, kRight},
        {"a multicolour, with its first neighbour", {"# b #", "@ * g", "# # #"}, {1, 1}, kUp},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StartPinned({.rows = each.rows, .legend = kObstacles});
        ASSERT_TRUE(AwaitHint());
        EXPECT_EQ(TipCell(), each.mover);
        EXPECT_EQ(AI::THIS->vDirection, each.direction);
        // Directions have y pointing up while rows count downwards, hence the minus: the mover at
        // {2, 1} going up is played to {2, 0}.
        EXPECT_TRUE(Play(each.mover, each.mover + Vec2i(each.direction.x, -each.direction.y)));
    }
}

TEST_F(HintTest, ABoardWithoutAMoveIsReshuffled) {
    // Several boards are one obstacle short of a move: in "r r b r:L" the wall stops the last r,
    // and in "r r b:W r" the cage holds the piece it would change places with.
    const Rows boards[] = {{"r b g r"}, {"r r b r:L"},        {"r r:L b r"}, {"r r b r:W"}, {"r r b:W r"},
                           {"r- b! g"}, {"b r b", "r g:T r"}, {"* I"},       {"@ *"}};
    for (const Rows& rows : boards) {
        SCOPED_TRACE(testing::PrintToString(rows));
        StartPinned({.rows = rows, .legend = kObstacles});
        EXPECT_TRUE(RunUntilState(GameState::RegenLevel, 2));
    }
}

TEST_F(HintTest, ARefusedSwapDoesNotEndTheSearch) {
    StartPinned({.rows = {"r b g r"}});
    RunSeconds(0.8);
    // The searches meet the drag; no turn follows it to start the next one.
    EXPECT_FALSE(Play({0, 0}, {1, 0}));
    // No move exists here, so a search that carried on past the refused swap must end in a
    // reshuffle.
    EXPECT_TRUE(RunUntilState(GameState::RegenLevel, 2));
}

TEST_F(HintTest, AutoPlayMakesTheHintedMove) {
    StartPinned({.rows = {"r r b", "g y r"}});
    Manager().DebugSettings.AI = true;
    // Nothing here makes a swap, so the move counted is the AI's own.
    EXPECT_TRUE(RunUntil([] { return Manager().moveID == 1; }, 5));
}

TEST_F(HintTest, ThePredictionFindsTheSwapThatMakesAKind) {
    using enum ItemsTypes;
    // In these cases the count is the length of the line plus two: a line of three gives 5, of
    // four 6, of five 7. Zero means that no swap was found.
    const struct {
        Rows rows;
        ItemsTypes kind;
        size_t pieces;
        Vec2i mover;
        Vec2 direction;
    } cases[] = {
        {{"r r b r", "g y r p"}, HORIZONTAL_STRIPED, 6, {2, 1}, kUp},
        {{"r r b r", "g y r p"}, NONE, 5, {3, 0}, kLeft},
        {{"g y r p g", "r r b r r"}, MULTICOLOR, 7, {2, 0}, kDown},
        // The scan sees lines alone, so no swap is found to make a block.
        {{"r r g", "r b r"}, MARMALADE, 0},
        {{"r r b r", "g y r p"}, PACKAGE, 0},
        {{"r r b r", "g y r:W p"}, VERTICAL_STRIPED, 6, {2, 1}, kUp},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(EnumName(each.kind));
        StartPinned({.rows = each.rows, .legend = kObstacles});
        const Rows before = Board();
        EXPECT_EQ(BonusItemPrediction::IsItemPredicted(each.kind).size(), each.pieces);
        // Looking for a swap must leave the pieces as they were.
        EXPECT_EQ(Board(), before);
        // Without a find, the fields of AI::THIS say nothing about this search.
        if (each.pieces == 0) continue;
        EXPECT_EQ(TipCell(), each.mover);
        EXPECT_EQ(AI::THIS->vDirection, each.direction);
    }
}

}  // namespace
}  // namespace qb
