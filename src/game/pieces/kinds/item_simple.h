#pragma once

#include "game/pieces/item.h"

// The kinds that have no blast of their own, but for the time bomb.

namespace qb {

class ItemSimple : public Item {
public:
    void Destroy(Ref<Item> item1, Ref<Item> item2) override;
    // Hands the swap to a partner that is not plain.
    void Check(Ref<Item> item1, Ref<Item> item2) override;
    bool IsStaticOnStart() const override;
};

// Goes without hitting its cell.
class ItemSpiral : public Item {
public:
    void Destroy(Ref<Item> item1, Ref<Item> item2) override;
    bool IsStaticOnStart() const override;
};

// Never matches; its goal collects it at the end of its fall.
class ItemIngredient : public Item {
public:
    // Has every goal of ingredients look at the exits.
    static void CollectFromBottom();

    void Destroy(Ref<Item> item1, Ref<Item> item2) override;

private:
    void OnStopFall() override { CollectFromBottom(); }
};

}  // namespace qb
