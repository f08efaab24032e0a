#pragma once

#include "game/pieces/matching/combine.h"

namespace qb {

class FieldBoard;

// Finds the swap that a tutorial shows.
class BonusItemPrediction {
public:
    // The pieces of a match that one swap would turn into that kind, followed by the two swapped pieces; none
    // when there is no such swap. Either striped kind stands for both. The swap becomes the hint.
    static Combine::Items IsItemPredicted(ItemsTypes itemType);

private:
    static Combine::Items PridictCombines(const FieldBoard& field, Vec2 side, ItemsTypes itemType);
    static bool GetConditionByType(const Combine& combine, ItemsTypes itemType);
};

}  // namespace qb
