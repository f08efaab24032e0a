#pragma once

#include "game/pieces/item.h"

namespace qb {

// Never matches; its goal collects it at the end of its fall.
class ItemIngredient : public Item {
public:
    // Has every goal of ingredients look at the exits.
    static void CollectFromBottom();

    void Destroy(Ref<Item> /*item1*/, Ref<Item> /*item2*/) override { DestroyBehaviour(); }

private:
    void OnStopFall() override { CollectFromBottom(); }
};

}  // namespace qb
