#pragma once

#include "game/pieces/item.h"

namespace qb {

// Clears its row or its column. With another striped piece it clears both, and with a package three of each.
class ItemStriped : public Item {
public:
    using Squares = std::vector<Ref<Square>>;

    void Destroy(Ref<Item> item1, Ref<Item> item2) override;
    void Check(Ref<Item> item1, Ref<Item> item2) override;

    // The cells of the line that a striped piece of that kind clears from `cell`.
    static Squares GetSquaresInRow(const Square& cell, ItemsTypes type);
    // The pieces of itemMain's line through `cell`.
    Items GetList(Ref<Square> cell) const;

    // The piece whose line the current blast clears.
    Ref<Item> itemMain;

private:
    Routine DestroyCor(Ref<Item> item1, Ref<Item> item2);
    void CheckStripes(Ref<Item> item1, Ref<Item> item2);
    Routine CheckStripePackage(Ref<Item> item1, Ref<Item> item2);
};

}  // namespace qb
