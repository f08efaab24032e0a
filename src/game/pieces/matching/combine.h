#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/pieces/items_types.h"

namespace qb {

class Item;

// A group of pieces of one colour.
struct Combine {
    using Items = std::vector<Ref<Item>>;

    static constexpr int kMatchLength = 3;

    // The group of those pieces, whatever shape they make.
    static Combine ConvertToCombine(Items items);

    bool Contains(const Ref<Item>& item) const;
    // The pieces in its fullest row.
    int GetHorizontalCombinedCount() const;

    Items items;
    // The extent of the group; a row of n pieces has hCount n and vCount 1.
    int hCount = 0, vCount = 0;
    int color = 0;
    // The bonus that the group creates.
    ItemsTypes nextType = ItemsTypes::NONE;
};

// The first of the longest unbroken lines among `items`, towards kRight or kDown. A wall breaks a line.
Combine::Items LongestRun(const Combine::Items& items, Vec2 side);

}  // namespace qb
