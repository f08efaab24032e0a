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

    // Launches the flies of the chain of `secondItem`s, and then its own, with the partner's kind.
    void DestroySecond(Ref<Item> item1, Ref<Item> item2);
    // Each fly of the next launch calls back when it reaches a target.
    void SetCallback(std::function<void()> onReached) { callback = std::move(onReached); }

    std::vector<Ref<MarmaladeFly>> marmalades;
    Ref<ItemMarmalade> secondItem;
    // The piece goes without its flies.
    bool noMarmaladeLaunch = false;

private:
    void CreateMarmalade(ItemsTypes partnerType);
    Routine WaitForReachTarget();

    bool destroyStarted = false;
    std::function<void()> callback;
};

}  // namespace qb
