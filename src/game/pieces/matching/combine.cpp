#include "game/pieces/matching/combine.h"

#include <map>

#include "game/board/square.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// The number of pieces in each row, or in each column.
std::map<int, int> CountPerLine(const Combine::Items& items, int Square::*line) {
    std::map<int, int> counts;
    for (const Ref<Item>& item : items) ++counts[*item->square.*line];
    return counts;
}

int Fullest(const std::map<int, int>& counts) {
    int most = 0;
    for (const auto& [line, count] : counts) most = std::max(most, count);
    return most;
}

}  // namespace

Combine Combine::ConvertToCombine(Items items) {
    Combine combine{.items = std::move(items)};
    if (combine.items.empty()) return combine;
    combine.color = combine.items.back()->color();

    const auto columns = CountPerLine(combine.items, &Square::col),
               rows = CountPerLine(combine.items, &Square::row);
    const bool square = columns.size() == rows.size();
    combine.hCount = square ? Fullest(rows) : static_cast<int>(columns.size());
    combine.vCount = square ? Fullest(columns) : static_cast<int>(rows.size());
    return combine;
}

bool Combine::Contains(const Ref<Item>& item) const {
    return std::ranges::find(items, item) != items.end();
}

int Combine::GetHorizontalCombinedCount() const {
    return Fullest(CountPerLine(items, &Square::row));
}

Combine::Items LongestRun(const Combine::Items& items, Vec2 side) {
    Combine::Items longest;
    for (const Ref<Item>& first : items) {
        Combine::Items run;
        for (Ref<Square> cell = first->square; cell; cell = cell->GetNeighbor(side)) {
            if (std::ranges::find(items, cell->item) == items.end()) break;
            run.push_back(cell->item);
        }
        if (run.size() > longest.size()) longest = std::move(run);
    }
    return longest;
}

}  // namespace qb
