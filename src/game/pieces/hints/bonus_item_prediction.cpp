#include "game/pieces/hints/bonus_item_prediction.h"

#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/combine_manager.h"

namespace qb {
namespace {

bool HasMovableColor(const Ref<Square>& cell) {
    return cell && cell->item && cell->item->colorableComponent && !cell->item->destroying &&
           cell->CanGoOut();
}

void ExchangeColors(Item& first, Item& second) {
    const int firstColor = first.color();
    first.SetColor(second.color());
    second.SetColor(firstColor);
}

std::vector<Combine> MatchesOn(const FieldBoard& field) {
    const CombineManager& finder = LevelManager::THIS->CombineManager();
    std::vector<Combine> groups = finder.GetCombines(field);
    // A 2 x 2 block holds no line, so the scan does not see it.
    const std::optional<Combine> block = groups.empty() ? AI::GetMarmaladeCombines(field) : std::nullopt;
    return block ? finder.CheckCombines({*block}) : groups;
}

}  // namespace

Combine::Items BonusItemPrediction::IsItemPredicted(ItemsTypes itemType) {
    const FieldBoard& field = *LevelManager::THIS->field();
    Combine::Items found = PridictCombines(field, kRight, itemType);
    return found.empty() ? PridictCombines(field, kDown, itemType) : found;
}

Combine::Items BonusItemPrediction::PridictCombines(const FieldBoard& field, Vec2 side, ItemsTypes itemType) {
    for (const Ref<Square>& cell : field.squaresArray) {
        const Ref<Square> neighbor = cell->GetNeighbor(side);
        if (!HasMovableColor(cell) || !HasMovableColor(neighbor)) continue;
        const Ref<Item> first = cell->item, second = neighbor->item;

        ExchangeColors(*first, *second);
        std::vector<Combine> groups = MatchesOn(field);
        ExchangeColors(*first, *second);

        for (Combine& group : groups) {
            if (!GetConditionByType(group, itemType)) continue;
            const bool firstMoves = first->color() == group.color;
            AI::THIS->tipItem = firstMoves ? first : second;
            AI::THIS->vDirection = firstMoves ? side : -side;
            group.items.insert(group.items.end(), {first, second});
            return group.items;
        }
    }
    return {};
}

bool BonusItemPrediction::GetConditionByType(const Combine& combine, ItemsTypes itemType) {
    return IsStriped(itemType) ? IsStriped(combine.nextType) : combine.nextType == itemType;
}

}  // namespace qb
