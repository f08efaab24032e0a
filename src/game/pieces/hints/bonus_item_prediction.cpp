/*
 * Tries swaps one by one until a scan reports a match of the wanted kind, then stores the piece to
 * move and its direction in AI. Side-by-side pairs are tried over the whole board before vertical
 * ones, so a sideways swap wins. When nothing is found, AI keeps the hint it had.
 */
#include "game/pieces/hints/bonus_item_prediction.h"

#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/combine_manager.h"

namespace qb {
namespace {

constexpr float kSamePlace = 0.00001f;

}  // namespace

Combine::Items BonusItemPrediction::IsItemPredicted(ItemsTypes itemType) {
    const FieldBoard& field = *LevelManager::THIS->field();
    Combine::Items found = PridictCombines(field, true, itemType);
    return found.empty() ? PridictCombines(field, false, itemType) : found;
}

Combine::Items BonusItemPrediction::PridictCombines(const FieldBoard& field, bool right,
                                                    ItemsTypes itemType) {
    CombineManager& finder = LevelManager::THIS->CombineManager();
    for (const Ref<Square>& cell : field.squaresArray) {
        const Ref<Item> p = cell->item;
        if (!p || !p->square) continue;
        const Ref<Square> n =
            right ? p->square->GetNeighborRight(true, false) : p->square->GetNeighborBottom(true, false);
        const Ref<Item> q = n ? n->item : nullptr;
        if (!q || p->destroying || q->destroying) continue;

        const int a = p->color(), b = q->color();
        // The pieces stay on their cells and only the colours trade places, so both must be
        // restored before the loop goes on or returns.
        p->SetColor(b);
        q->SetColor(a);
        std::vector<Combine> groups = finder.GetCombines(field, itemType);
        p->SetColor(a);
        q->SetColor(b);

        const auto group = std::ranges::find_if(
            groups, [&](const Combine& each) { return GetConditionByType(each, itemType); });
        if (group == groups.end()) continue;
        // With p of colour 2 and q of 4, a match of colour 2 needs p moved onto q's cell, so p is
        // the mover.
        const Ref<Item> mover = p->color() == group->color ? p : q, other = mover == p ? q : p;
        const Vec2 apart = other->Object().Position() - mover->Object().Position();
        AI::THIS->tipItem = mover;
        // Normalizing a zero vector would divide by zero, so pieces at one spot give no direction.
        AI::THIS->vDirection = glm::length(apart) <= kSamePlace ? Vec2(0) : glm::normalize(apart);
        group->items.insert(group->items.end(), {p, q});
        return group->items;
    }
    return {};
}

bool BonusItemPrediction::GetConditionByType(const Combine& combine, ItemsTypes itemType) {
    return IsStriped(itemType) ? IsStriped(combine.nextType) : combine.nextType == itemType;
}

}  // namespace qb
