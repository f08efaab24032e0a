/*
 * Measures how far a group of pieces stretches along rows and columns, in two ways. Adding a piece
 * extends a running count by comparing it with the piece added just before, so the running counts
 * depend on the order of adding; CorrectCombine replaces both with counts taken from the finished
 * shape, whatever that order was.
 */
#include "game/pieces/matching/combine.h"

#include <map>
#include <stdexcept>

#include "game/board/square.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// The most pieces that share one row (axis 1) or one column (axis 0).
int Fullest(const Combine::Items& items, int axis) {
    std::map<int, int> counts;
    int most = 0;
    for (const Ref<Item>& item : items) most = std::max(most, ++counts[CellOf(*item)[axis]]);
    return most;
}

int Distinct(const Combine::Items& items, int axis) {
    std::map<int, int> counts;
    for (const Ref<Item>& item : items) ++counts[CellOf(*item)[axis]];
    return static_cast<int>(counts.size());
}

}  // namespace

Vec2i CellOf(const Item& item) {
    return {item.square->col, item.square->row};
}

void Combine::SetAddingItem(const Ref<Item>& item) {
    addingItem = item;
    color = item->color();
    const Vec2i cell = CellOf(*item);
    // Both compares look at the piece added last, so they must run before the push below. The
    // first piece passes as a column step: hCount becomes 1 and vCount is then raised to 1, so a
    // column of three ends with hCount 1 and vCount 3.
    if (CompareColumns(*item)) {
        const bool otherRow = latestItemPositionH.y > -1 && static_cast<int>(latestItemPositionH.y) != cell.y;
        hCount = otherRow ? 1 : hCount + 1;
        latestItemPositionH = cell;
    } else if (CompareRows(*item)) {
        const bool otherColumn =
            latestItemPositionV.x > -1 && static_cast<int>(latestItemPositionV.x) != cell.x;
        vCount = otherColumn ? 1 : vCount + 1;
        latestItemPositionV = cell;
    }
    if (hCount >= 1 && vCount == 0) vCount = 1;
    items.push_back(item);
    itemPositions.emplace_back(cell);
}

Combine& Combine::ConvertToCombine(const Items& list) {
    for (const Ref<Item>& item : list) SetAddingItem(item);
    CorrectCombine();
    return *this;
}

void Combine::CorrectCombine() {
    hCount = Distinct(items, 0);
    vCount = Distinct(items, 1);
    // Two pieces on a diagonal touch 2 columns and 2 rows, yet no line holds more than one of
    // them, so both counts drop to 1.
    if (hCount == vCount && hCount >= 1) {
        hCount = Fullest(items, 1);
        vCount = Fullest(items, 0);
    }
}

int Combine::GetHorizontalCombinedCount() const {
    return Fullest(items, 1);
}

const Ref<Item>& Combine::PreviousItem() const {
    if (items.empty()) throw std::logic_error("an empty group has no piece added last");
    return items.back();
}

bool Combine::CompareColumns(const Item& item) const {
    return items.empty() || CellOf(item).x != CellOf(*PreviousItem()).x;
}

bool Combine::CompareRows(const Item& item) const {
    return items.empty() || CellOf(item).y != CellOf(*PreviousItem()).y;
}

bool Combine::Contains(const Ref<Item>& item) const {
    return std::ranges::find(items, item) != items.end();
}

}  // namespace qb
