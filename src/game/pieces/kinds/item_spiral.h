#pragma once

#include "game/pieces/item.h"

namespace qb {

// Never matches, and goes without hitting its cell.
class ItemSpiral : public Item {
public:
    void Destroy(Ref<Item> item1, Ref<Item> /*item2*/) override { item1->DestroyBehaviour(); }
    bool IsStaticOnStart() const override { return StaticOnStart && !IsPlaying(); }
};

}  // namespace qb
