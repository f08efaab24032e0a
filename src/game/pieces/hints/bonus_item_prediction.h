#pragma once

#include "game/pieces/matching/combine.h"

namespace qb {

class FieldBoard;

// Finds the swap that a tutorial shows. Each swap is tried by exchanging the two colours and scanning.
class BonusItemPrediction {
public:
    // The pieces of a match that one swap would turn into that kind (any match for NONE), followed by the two
    // swapped pieces; none when there is no such swap. Either striped kind stands for both. The swap becomes
    // the hint.
    static Combine::Items IsItemPredicted(ItemsTypes itemType);
    // Swaps with the right neighbour, or with the lower one.
    static Combine::Items PridictCombines(const FieldBoard& field, bool right, ItemsTypes itemType);
    static bool GetConditionByType(const Combine& combine, ItemsTypes itemType);
};

}  // namespace qb
