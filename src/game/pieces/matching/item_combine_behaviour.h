#pragma once

#include "engine/scene/component.h"
#include "game/pieces/items_types.h"

namespace qb {

class Item;
class Value;

// One cell of a pattern, or of a window cut from the board. Positions are (column, row).
struct ItemTemplate {
    Vec2 position{0};
    // Part of the pattern, or holding a piece of the group.
    bool item = false;
    // In a window, the board's piece in the cell.
    Ref<Item> itemRef;

    ItemTemplate DeepCopy() const { return *this; }
};

// Same mark, and the same position within 1e-5.
bool ElementComparer(const ItemTemplate& a, const ItemTemplate& b);

// One grid of 5 x 5 cells, element 5 x row + column. Files draw it: ["x..", "x..", "xxx"].
struct ItemTemplates {
    static constexpr int kSide = 5;

    std::vector<ItemTemplate> items;
};

void Read(const Value& value, ItemTemplates& out);

// On a bonus piece's template: the shapes of the matches that create it.
class ItemCombineBehaviour : public Component {
public:
    void Describe(Fields& fields) override;

    // Editing the grids. An entry never drawn reads as an unmarked cell.
    void Init();
    void AddItem();
    void RemoveItem();
    static int GetPositionArray(int col, int row) { return ItemTemplates::kSide * row + col; }
    static ItemTemplate GetItemTemplate(int col, int row, const ItemTemplates& currentMatrix);

    ItemsTypes itemType = ItemsTypes::NONE;
    // Lower values are tried first.
    int priority = 0;
    std::vector<ItemTemplates> matrix;
};

}  // namespace qb
