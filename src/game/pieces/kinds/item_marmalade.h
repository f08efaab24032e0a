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

    std::vector<Ref<MarmaladeFly>> marmalades;
    // The piece goes without its flies.
    bool noMarmaladeLaunch = false;

private:
    void CreateMarmalade(ItemsTypes partnerType);
    Routine WaitForReachTarget();

    bool destroyStarted = false;
};

}  // namespace qb
