#pragma once

#include "game/pieces/item.h"

namespace qb {

// Blows up the 3 x 3 block around it, and holds all falling meanwhile.
class ItemPackage : public Item {
public:
    void Destroy(Ref<Item> item1, Ref<Item> item2) override;
    void Check(Ref<Item> item1, Ref<Item> item2) override;
};

}  // namespace qb
