/*
 * Scores a swap by adding up the worth of what it hits. The constructor reads the running level
 * once, so LevelManager::THIS must be set, and the goals and goal cells hold only until the board
 * changes. Worth then takes one of three paths: two bonuses, a MULTICOLOR piece sweeping its
 * partner's colour, or a match whose striped and package pieces widen the area hit. Each path ends
 * in HitWorth, which values a single cell together with its neighbours.
 */
#include "playtest/greedy.h"

#include "game/flow/level_manager.h"
#include "game/pieces/kinds/item_time_bomb.h"

namespace qb::playtest {
namespace {

constexpr float kGoalWorth = 5;
constexpr float kBlockWorth = 2;
constexpr float kLastTurnBombWorth = 100;
constexpr float kWorthPerExtraPiece = 5;  // of a match longer than three, which makes a bonus
constexpr float kBonusWorth = 5;
constexpr float kPairWorth = 60;
constexpr float kNearnessWorth = 3;

bool Holds(const Square& cell, ItemsTypes kind) {
    return cell.item && cell.item->currentType == kind;
}

bool IsOnJelly(const Ref<Square>& cell) {
    return cell->IsTypeExist(SquareTypes::JellyBlock);
}

bool HasGoalLayer(const TargetCounter& goal, const Square& cell) {
    // Hitting the part of a big block that already lies bare does nothing.
    const bool buried = goal.collectingAction == CollectingTypes::Clear;
    return std::ranges::any_of(cell.subSquares, [&](const Ref<Square>& layer) {
        return layer && goal.IsGoalSprite(layer->GetSprite()) && !(buried && layer == cell.subSquares.back());
    });
}

bool HasIngredientUpstream(const Square& cell) {
    return std::ranges::any_of(cell.sequenceBeforeThisSquare, [](const Ref<Square>& upstream) {
        return Holds(*upstream, ItemsTypes::INGREDIENT);
    });
}

bool HitServes(const TargetCounter& goal, const Square& cell) {
    // Whether a Spread goal gains depends on the other cells hit, so HitsWorth counts it instead.
    if (goal.collectingAction == CollectingTypes::Spread) return false;
    if (goal.collectingAction == CollectingTypes::ReachBottom) return HasIngredientUpstream(cell);
    return (cell.item && goal.IsGoalSprite(cell.item->GetSprite())) || HasGoalLayer(goal, cell);
}

// Whether the goal needs something done at this very place, rather than anywhere on the board.
bool WaitsAt(const TargetCounter& goal, const Ref<Square>& cell) {
    if (goal.collectingAction == CollectingTypes::Spread) return cell->IsAvailable() && !IsOnJelly(cell);
    if (goal.collectingAction == CollectingTypes::ReachBottom) return HasIngredientUpstream(*cell);
    return HasGoalLayer(goal, *cell);
}

// The cells that `piece` hits besides its own when it is matched on `cell`.
Cells BlastOf(const Item& piece, const Ref<Square>& cell) {
    const LevelManager& level = *LevelManager::THIS;
    switch (piece.currentType) {
        case ItemsTypes::HORIZONTAL_STRIPED: return level.GetRowSquare(cell->row);
        case ItemsTypes::VERTICAL_STRIPED: return level.GetColumnSquare(cell->col);
        case ItemsTypes::PACKAGE: return level.GetSquaresAroundSquare(cell);
        default: return {};
    }
}

Cells CellsHitBy(const Swap& swap) {
    Cells hit = swap.matched;
    // Loops over the matched cells while `hit` grows, so a bonus caught in a blast sets off none
    // of its own. A cell in two blasts is added once.
    for (const Ref<Square>& cell : swap.matched) {
        // The swap is not made on the board yet: the piece that will stand on `to` is still found
        // on `from`, and the other way round.
        const Ref<Square> origin = cell == swap.from ? swap.to : cell == swap.to ? swap.from : cell;
        for (const Ref<Square>& blasted : BlastOf(*origin->item, cell)) {
            if (blasted && blasted->IsAvailable() && std::ranges::count(hit, blasted) == 0)
                hit.push_back(blasted);
        }
    }
    return hit;
}

float PieceWorth(const Item& piece) {
    if (const auto* bomb = dynamic_cast<const itemTimeBomb*>(&piece)) {
        // A timer of 1 gives 100, 2 gives 50 and 5 gives 20; the floor of 1 keeps a timer of 0
        // from dividing by zero.
        return kLastTurnBombWorth / static_cast<float>(std::max(bomb->timer, 1));
    }
    return IsBonus(piece.currentType) ? kBonusWorth : 1;
}

}  // namespace

Greedy::Greedy() {
    const LevelManager& level = *LevelManager::THIS;
    for (const Ref<TargetCounter>& goal : level.levelData->GetTargetCounters()) {
        if (!goal->IsTargetStars() && !goal->IsTotalTargetReached()) goals.push_back(goal);
    }
    for (const Ref<Square>& cell : level.field()->GetSquares()) {
        if (std::ranges::any_of(goals, [&](const auto& goal) { return WaitsAt(*goal, cell); })) {
            goalCells.push_back(cell);
        }
    }
}

float Greedy::Worth(const Swap& swap) const {
    const ItemsTypes first = swap.from->item->currentType, second = swap.to->item->currentType;
    if (IsBonus(first) && IsBonus(second)) return kPairWorth + HitWorth(*swap.to);
    if (first == ItemsTypes::MULTICOLOR) return SweepWorth(*swap.to);
    if (second == ItemsTypes::MULTICOLOR) return SweepWorth(*swap.from);

    // A match of three adds 0, one of five adds 5 * (5 - 3) = 10.
    const float bonusMade = kWorthPerExtraPiece * static_cast<float>(std::ssize(swap.matched) - 3);
    return bonusMade + HitsWorth(CellsHitBy(swap)) + NearnessWorth(*swap.to);
}

float Greedy::GoalWorth(const Square& cell) const {
    const auto served =
        std::ranges::count_if(goals, [&](const auto& goal) { return HitServes(*goal, cell); });
    return kGoalWorth * static_cast<float>(served);
}

// On a free cell, a plain piece that serves one goal and lies beside one breakable block is worth
// 5 + 1 + 2 = 8, or 13 when the block serves a goal too.
float Greedy::HitWorth(const Square& cell) const {
    float worth = GoalWorth(cell) + (cell.item ? PieceWorth(*cell.item) : 0);
    if (cell.IsObstacle()) worth += kBlockWorth;
    // Only a cell that can be gone into passes the hit on to its neighbours.
    if (!cell.CanGoInto()) return worth;
    for (const Ref<Square>& next : cell.GetAllNeghborsCross()) {
        const bool breaks =
            next->IsHaveDestroybleObstacle() || (next->item && next->item->DestroyByNeighbour);
        if (breaks) worth += kBlockWorth + GoalWorth(*next);
    }
    return worth;
}

float Greedy::HitsWorth(const Cells& cells) const {
    // Jelly under one hit cell counts as spreading to the others: with three cells hit and one on
    // jelly, the other two add 5 each.
    const bool spreads = std::ranges::any_of(cells, IsOnJelly);
    float worth = 0;
    for (const Ref<Square>& cell : cells)
        worth += HitWorth(*cell) + (spreads && !IsOnJelly(cell) ? kGoalWorth : 0);
    return worth;
}

float Greedy::SweepWorth(const Square& partner) const {
    float worth = 0;
    for (const Ref<Item>& piece : partner.field->GetItemsByColor(partner.item->color())) {
        worth += HitWorth(*piece->square);
    }
    return worth;
}

float Greedy::NearnessWorth(const Square& cell) const {
    float worth = 0;
    // The nearest goal cell decides: 3 at distance 0, 1.5 at distance 1. That stays below the 5 of
    // one goal served, and without goal cells it is 0.
    for (const Ref<Square>& goalCell : goalCells) {
        worth = std::max(worth, kNearnessWorth / (1 + Distance(cell.GetPosition(), goalCell->GetPosition())));
    }
    return worth;
}

}  // namespace qb::playtest
