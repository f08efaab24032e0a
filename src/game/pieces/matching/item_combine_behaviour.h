#pragma once

#include "engine/scene/component.h"
#include "game/pieces/items_types.h"

namespace qb {

class Value;

// The marked cells of one pattern, as (column, row). Files draw it: ["x..", "x..", "xxx"].
struct ItemTemplates {
    static constexpr size_t kMaxSide = 5;

    std::vector<Vec2i> items;
};

void Read(const Value& value, ItemTemplates& out);

// On a bonus piece's template: the shapes of the matches that create it.
class ItemCombineBehaviour : public Component {
public:
    void Describe(Fields& fields) override;

    ItemsTypes itemType = ItemsTypes::NONE;
    // Lower values are tried first.
    int priority = 0;
    std::vector<ItemTemplates> matrix;
};

}  // namespace qb
