#include "game/pieces/matching/combine_manager.h"

#include "engine/base/random.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

using Combines = CombineManager::Combines;

bool CanBeInRun(const Ref<Item>& item) {
    if (!item || !item->Combinable || item->falling || item->destroying) return false;
    return item->currentType != ItemsTypes::INGREDIENT && item->currentType != ItemsTypes::MULTICOLOR;
}

// Goes through the rows, or the columns when `vChecking`.
void PerformSearch(const FieldBoard& field, bool vChecking, Combines& found) {
    Combine::Items run;
    const auto endRun = [&] {
        if (run.size() >= Combine::kMatchLength) found.push_back(Combine::ConvertToCombine(run));
        run.clear();
    };
    const int cols = field.fieldData.maxCols, rows = field.fieldData.maxRows;
    for (int i = 0; i < cols * rows; ++i) {
        const Ref<Item> item =
            (vChecking ? field.GetSquare(i / rows, i % rows) : field.squaresArray[i])->item;
        if (!CanBeInRun(item)) continue;
        const Ref<Item> before = vChecking ? item->GetTopItem() : item->GetLeftItem();
        if (run.empty() || before != run.back() || before->color() != item->color()) endRun();
        run.push_back(item);
    }
    endRun();
}

bool SharePiece(const Combine& first, const Combine& second) {
    return std::ranges::any_of(first.items, [&](const Ref<Item>& item) { return second.Contains(item); });
}

Combine MergeCombines(const Combine& comb1, const Combine& comb2) {
    Combine merged = comb1;
    merged.items.insert(merged.items.end(), comb2.items.begin(), comb2.items.end());
    merged.hCount += comb2.hCount - 1;
    merged.vCount += comb2.vCount - 1;
    return merged;
}

// A group that shares a piece with a larger one is folded into it.
Combines Unite(Combines groups) {
    std::ranges::stable_sort(groups, std::greater(), [](const Combine& group) { return group.items.size(); });
    Combines united;
    for (Combine& group : groups) {
        const auto larger =
            std::ranges::find_if(united, [&](const Combine& each) { return SharePiece(each, group); });
        if (larger == united.end()) {
            united.push_back(std::move(group));
            continue;
        }
        for (const Ref<Item>& item : group.items) {
            if (!larger->Contains(item)) larger->items.push_back(item);
        }
    }
    return united;
}

Ref<Item> ChooseCarrier(const Combine& combine) {
    const Ref<Item> carrier = RulesRandom().Pick(combine.items);
    Ref<Item> moved = LevelManager::THIS->lastDraggedItem;
    if (moved && moved->color() != carrier->color()) moved = LevelManager::THIS->lastSwitchedItem;
    return combine.Contains(moved) ? moved : carrier;
}

}  // namespace

Combines CombineManager::FindRuns(const FieldBoard& field) {
    Combines runs;
    PerformSearch(field, false, runs);
    PerformSearch(field, true, runs);
    return runs;
}

Combines CombineManager::GetCombines(const FieldBoard& field, Combines& allFoundCombines) const {
    allFoundCombines = FindRuns(field);
    return CheckCombines(allFoundCombines);
}

Combines CombineManager::GetCombines(const FieldBoard& field) const {
    return CheckCombines(FindRuns(field));
}

Combines CombineManager::CheckCombines(Combines foundCombines) const {
    Combines kept = MergeCrossing(foundCombines);
    for (Combine& group : foundCombines) {
        if (CutToMatch(group)) kept.push_back(std::move(group));
    }
    return Unite(std::move(kept));
}

// Takes the groups that cross out of `groups`, and returns those of their unions that make a bonus.
Combines CombineManager::MergeCrossing(Combines& groups) const {
    Combines unions, single;
    while (!groups.empty()) {
        Combine group = std::move(groups.front());
        groups.erase(groups.begin());

        const auto crosses = [&](const Combine& other) { return SharePiece(group, other); };
        Combines& partners = std::ranges::any_of(unions, crosses) ? unions : groups;
        const auto partner = std::ranges::find_if(partners, crosses);
        if (partner == partners.end()) {
            single.push_back(std::move(group));
            continue;
        }
        Combine merged = MergeCombines(group, *partner);
        partners.erase(partner);
        if (const auto bonus = bonusItemCombiner.GetBonusCombine(merged)) {
            merged.nextType = bonus->kind;
            unions.push_back(std::move(merged));
        }
    }
    groups = std::move(single);
    return unions;
}

bool CombineManager::CutToMatch(Combine& combine) const {
    if (auto bonus = bonusItemCombiner.GetBonusCombine(combine)) {
        combine.nextType = bonus->kind;
        combine.items = std::move(bonus->items);
        return true;
    }
    // The group's longer side is only the first guess: its line may run the other way.
    const bool wide = combine.hCount >= combine.vCount;
    for (const Vec2 side : {wide ? kRight : kDown, wide ? kDown : kRight}) {
        Combine::Items run = LongestRun(combine.items, side);
        if (run.size() < Combine::kMatchLength) continue;
        combine.items = std::move(run);
        return true;
    }
    return false;
}

Combines CombineManager::FindBonusCombines(const FieldBoard& field) const {
    for (int kind = static_cast<int>(ItemsTypes::MULTICOLOR); kind <= static_cast<int>(ItemsTypes::TimeBomb);
         ++kind) {
        if (auto found = bonusItemCombiner.FindBonusCombine(field, static_cast<ItemsTypes>(kind)))
            return {*found};
    }
    return {};
}

std::vector<Combine::Items> CombineManager::GetCombinedItems(const FieldBoard& field,
                                                             bool setNextItemType) const {
    std::vector<Combine::Items> lists;
    for (const Combine& combine : FindBonusCombines(field)) {
        if (setNextItemType) ChooseCarrier(combine)->SetNextType(combine.nextType);
        lists.push_back(combine.items);
    }
    return lists;
}

}  // namespace qb
