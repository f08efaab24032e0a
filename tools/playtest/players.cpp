#include "playtest/players.h"

#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb::playtest {
namespace {

// In plain pieces cleared.
constexpr float kGoalWorth = 5;
constexpr float kBlockWorth = 2;
constexpr float kBombWorth = 12;
constexpr float kWorthPerExtraPiece = 5;  // of a match longer than three, which makes a bonus
constexpr float kBonusWorth = 8;
constexpr float kPairWorth = 30;

bool ShowsGoal(const TargetCounter& goal, const Square& cell) {
    if (cell.item && goal.IsGoalSprite(cell.item->GetSprite())) return true;
    return std::ranges::any_of(cell.subSquares, [&](const auto& layer) { return goal.IsGoalSprite(layer->GetSprite()); });
}

bool HasIngredientUpstream(const Square& cell) {
    return std::ranges::any_of(cell.sequenceBeforeThisSquare, [](const Ref<Square>& upstream) {
        return upstream->item && upstream->item->currentType == ItemsTypes::INGREDIENT;
    });
}

class Greedy {
public:
    Greedy() {
        for (const Ref<TargetCounter>& goal : LevelManager::THIS->levelData->GetTargetCounters()) {
            if (!goal->IsTargetStars() && !goal->IsTotalTargetReached()) goals.push_back(goal);
        }
    }

    float Worth(const Swap& swap) const {
        const ItemsTypes first = swap.from->item->currentType, second = swap.to->item->currentType;
        if (IsBonus(first) && IsBonus(second)) return kPairWorth + HitWorth(*swap.to);
        if (first == ItemsTypes::MULTICOLOR) return SweepWorth(*swap.to);
        if (second == ItemsTypes::MULTICOLOR) return SweepWorth(*swap.from);

        float worth = kWorthPerExtraPiece * static_cast<float>(std::ssize(swap.matched) - 3);
        for (const Ref<Square>& cell : swap.matched) worth += HitWorth(*cell) + SpreadWorth(*cell, swap.matched);
        return worth;
    }

private:
    float GoalWorth(const Square& cell) const {
        float worth = 0;
        for (const Ref<TargetCounter>& goal : goals) {
            const CollectingTypes action = goal->collectingAction;
            if (action == CollectingTypes::Spread) continue;
            const bool helps = action == CollectingTypes::ReachBottom ? HasIngredientUpstream(cell) : ShowsGoal(*goal, cell);
            if (helps) worth += kGoalWorth;
        }
        return worth;
    }

    float HitWorth(const Square& cell) const {
        float worth = 1 + GoalWorth(cell);
        if (cell.IsObstacle()) worth += kBlockWorth;
        if (cell.item && IsBonus(cell.item->currentType)) worth += kBonusWorth;
        if (cell.item && cell.item->currentType == ItemsTypes::TimeBomb) worth += kBombWorth;
        for (const Ref<Square>& next : cell.GetAllNeghborsCross()) {
            const bool breaks = next->IsHaveDestroybleObstacle() || (next->item && next->item->DestroyByNeighbour);
            if (breaks) worth += kBlockWorth + GoalWorth(*next);
        }
        return worth;
    }

    static float SpreadWorth(const Square& cell, const Cells& matched) {
        const auto onJelly = [](const auto& part) { return part->type == SquareTypes::JellyBlock; };
        return !onJelly(&cell) && std::ranges::any_of(matched, onJelly) ? kGoalWorth : 0;
    }

    float SweepWorth(const Square& partner) const {
        float worth = 0;
        for (const Ref<Item>& piece : partner.field->GetItemsByColor(partner.item->color())) {
            worth += HitWorth(*piece->square);
        }
        return worth;
    }

    LevelData::Counters goals;
};

}  // namespace

Swap ChooseSwap(Player player, const std::vector<Swap>& swaps, Random& random) {
    if (player == Player::random) return random.Pick(swaps);
    const Greedy greedy;
    std::vector<float> worths;
    // The random part is too small to do more than break ties.
    for (const Swap& swap : swaps) worths.push_back(greedy.Worth(swap) + random.Value() / 2);
    return swaps[std::ranges::max_element(worths) - worths.begin()];
}

}  // namespace qb::playtest
