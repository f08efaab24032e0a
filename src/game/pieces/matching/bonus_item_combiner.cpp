#include "game/pieces/matching/bonus_item_combiner.h"

#include "game/board/field_board.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/item_combine_behaviour.h"

namespace qb {
namespace {

// By priority. Of templates with the same priority and kind, the first counts.
std::vector<Ref<ItemCombineBehaviour>> LoadPatternTemplates() {
    std::vector<Ref<ItemCombineBehaviour>> loaded;
    for (const Template& piece : Template::LoadAll("Items")) {
        const Ref<ItemCombineBehaviour> patterns = piece.GetComponent<ItemCombineBehaviour>();
        const auto isBlank = [](const ItemTemplates& grid) { return grid.items.empty(); };
        const auto isTwin = [&](const Ref<ItemCombineBehaviour>& earlier) {
            return earlier->priority == patterns->priority && earlier->itemType == patterns->itemType;
        };
        if (!patterns || std::ranges::any_of(patterns->matrix, isBlank) ||
            std::ranges::any_of(loaded, isTwin))
            continue;
        loaded.push_back(patterns);
    }
    std::ranges::stable_sort(loaded, {}, [](const auto& patterns) { return patterns->priority; });
    return loaded;
}

// A striped pattern keeps its direction, since that decides between the two kinds.
std::vector<Pattern> RotatePatternMatrices(const Pattern& drawn, ItemsTypes kind) {
    if (IsStriped(kind)) return {drawn.Turned(2), drawn};
    return {drawn.Turned(2), drawn.Turned(3), drawn, drawn.Turned(1)};
}

void GroupByColor(const FieldBoard::Squares& tile, std::vector<Combine>& groups) {
    const auto earlierTiles = std::ssize(groups);
    for (const Ref<Square>& cell : tile) {
        if (!cell || !cell->item) continue;
        const int color = cell->item->color();
        auto group = std::ranges::find(groups.begin() + earlierTiles, groups.end(), color, &Combine::color);
        if (group == groups.end()) group = groups.insert(group, {.color = color});
        group->items.push_back(cell->item);
    }
}

// The tiles lie side by side, each a column and a row larger than the pattern.
std::vector<Combine> SplitFieldSegments(const FieldBoard& field, Vec2i patternSize) {
    std::vector<Combine> groups;
    for (int row = 0; row < field.fieldData.maxRows; row += patternSize.y + 1) {
        for (int col = 0; col < field.fieldData.maxCols; col += patternSize.x + 1) {
            GroupByColor(field.GetFieldSeqment({col, row}, patternSize), groups);
        }
    }
    return groups;
}

}  // namespace

BonusItemCombiner::BonusItemCombiner() {
    for (const Ref<ItemCombineBehaviour>& patterns : LoadPatternTemplates()) {
        for (const ItemTemplates& grid : patterns->matrix) {
            const ItemsTypes kind = patterns->itemType;
            bonusCombinesPatterns.push_back({kind, RotatePatternMatrices(Pattern(grid.items), kind)});
        }
    }
}

std::optional<BonusItemCombiner::Found> BonusItemCombiner::GetBonusCombine(const Combine& combine,
                                                                           ItemsTypes prioritiseItem) const {
    for (const auto& [kind, matrices] : bonusCombinesPatterns) {
        for (const Pattern& pattern : matrices) {
            Combine::Items covered = pattern.FindIn(combine.items);
            if (covered.empty()) continue;
            if (prioritiseItem != ItemsTypes::NONE && kind != prioritiseItem) return std::nullopt;
            return Found{kind, std::move(covered)};
        }
    }
    return std::nullopt;
}

std::optional<Combine> BonusItemCombiner::FindBonusCombine(const FieldBoard& field,
                                                           ItemsTypes itemsTypes) const {
    for (const auto& [kind, matrices] : bonusCombinesPatterns) {
        if (itemsTypes != ItemsTypes::NONE && kind != itemsTypes) continue;
        for (const Pattern& pattern : matrices) {
            for (Combine& group : SplitFieldSegments(field, pattern.Size())) {
                group.nextType = kind;
                if (!pattern.FindIn(group.items).empty()) return group;
            }
        }
    }
    return std::nullopt;
}

}  // namespace qb
