#pragma once

#include "game/pieces/item.h"

namespace qb {

// Clears its row or its column. With another striped piece it clears both, and with a package three of each.
class ItemStriped : public Item {
public:
    void Destroy(Ref<Item> item1, Ref<Item> item2) override;
    void Check(Ref<Item> item1, Ref<Item> item2) override;

private:
    // The blast of its own line.
    Routine DestroyCor();
    void CheckStripes(Ref<Item> partner);
    Routine CheckStripePackage(Ref<Item> package);
};

}  // namespace qb
