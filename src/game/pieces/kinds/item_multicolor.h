#pragma once

#include "game/pieces/item.h"

namespace qb {

// Destroys every piece of one colour. With a bonus it first turns them into that bonus, and with another
// multicolour it sweeps the board.
class ItemMulticolor : public Item {
public:
    void Describe(Fields& fields) override;
    void InitItem() override;
    void Destroy(Ref<Item> item1, Ref<Item> item2) override;
    void Check(Ref<Item> item1, Ref<Item> item2) override;

    Template lightningTemplate;

private:
    void Activate();
    Routine DestroyColor(int swept);
    Routine SetTypeByColor(Ref<Item> partner);
    // Strikes the pieces with lightning, two at a time.
    Routine IterateItems(Items items, std::function<void(Item&)> action);
    Routine DestroyDoubleMulticolor(Ref<Item> partner);
    Items SweepColumn(int col);
    void SpreadJelly(Square& cell) const;
    void CreateLightning(const SceneObject& to) const;

    bool jellySpread = false;
    bool activated = false;
};

}  // namespace qb
