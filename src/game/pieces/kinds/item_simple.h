#pragma once

#include "game/pieces/item.h"

namespace qb {

// The plain coloured piece.
class ItemSimple : public Item {
public:
    void Destroy(Ref<Item> item1, Ref<Item> item2) override;
    // Hands the swap to a partner that is not plain.
    void Check(Ref<Item> item1, Ref<Item> item2) override;
    bool IsStaticOnStart() const override { return StaticOnStart && !IsPlaying(); }
};

}  // namespace qb
