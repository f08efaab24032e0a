#pragma once

#include "game/pieces/item.h"

namespace qb {

class MarmaladeFly;

// Launches flies that each seek out a target. It keeps its cell until the last has arrived.
class ItemMarmalade : public Item {
public:
    void Describe(Fields& fields) override;
    void InitItem() override;
    void Destroy(Ref<Item> item1, Ref<Item> item2) override;
    void Check(Ref<Item> item1, Ref<Item> item2) override;

    // Launches the flies of `type`: those of a striped or package partner turn their plain targets into it.
    void CreateMarmalade(ItemsTypes type);
    // Launches the flies of the chain of `secondItem`s, and then its own, with the partner's kind.
    void DestroySecond(Ref<Item> item1, Ref<Item> item2);
    // Each fly calls back when it reaches a target.
    void SetCallback(std::function<void()> onReached);

    std::vector<Ref<MarmaladeFly>> marmalades;
    Ref<ItemMarmalade> secondItem;
    // The piece goes without its flies.
    bool noMarmaladeLaunch = false;
    // The flies of this use have been launched.
    bool destroyStarted = false;

private:
    Routine WaitForReachTarget();
};

}  // namespace qb
