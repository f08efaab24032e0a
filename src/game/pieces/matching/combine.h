#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/pieces/items_types.h"

namespace qb {

class Item;

// A group of pieces of one colour. Positions are (column, row).
struct Combine {
    using Items = std::vector<Ref<Item>>;

    static constexpr Vec2 kNoPosition{-1, -1};

    // Adds the piece and counts the run it makes with the piece added before it.
    void SetAddingItem(const Ref<Item>& item);
    const Ref<Item>& AddingItem() const { return addingItem; }
    // Adds the pieces in order, then counts the group from its shape.
    Combine& ConvertToCombine(const Items& list);
    void CorrectCombine();
    // The pieces in its fullest row.
    int GetHorizontalCombinedCount() const;

    const Ref<Item>& PreviousItem() const;
    bool CompareColumns(const Item& item) const;
    bool CompareRows(const Item& item) const;
    bool Contains(const Ref<Item>& item) const;

    Ref<Item> addingItem;
    Items items;
    std::vector<Vec2> itemPositions;
    // A row run of n pieces has hCount n and vCount 1.
    int vCount = 0, hCount = 0;
    Vec2 latestItemPositionH = kNoPosition, latestItemPositionV = kNoPosition;
    int color = 0;
    // The bonus that the group creates.
    ItemsTypes nextType = ItemsTypes::NONE;
};

// The (column, row) of the piece's cell.
Vec2i CellOf(const Item& item);

}  // namespace qb
