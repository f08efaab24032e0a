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

    // A bolt between two points, which draws itself and goes.
    void CreateLightning(Vec2 pos1, Vec2 pos2) const;
    // Sweeps the board column by column, and then calls back. `col` has no effect.
    void DestroyDoubleMulticolor(int col, std::function<void()> callback);

    Template lightningTemplate;
    bool jellySpread = false;
    // Has fired through Check: a later Destroy does nothing.
    bool activated = false;
    // Its sweep has pieces left to turn or destroy. The piece is no longer marked by then: the turn's wait
    // for destruction unmarks a piece that takes longer than a second.
    bool Sweeping() const { return sweep.Running(); }

private:
    RoutineHandle sweep;
    Routine DestroyColor(int p);
    Routine SetTypeByColor(Ref<Item> item2);
    // Two pieces every 0.2 s.
    Routine IterateItems(Items items, std::function<void(Item&)> action);
    Routine DestroyDoubleBombCor(std::function<void()> callback);
};

}  // namespace qb
