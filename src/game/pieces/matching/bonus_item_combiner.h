#pragma once

#include <optional>

#include "game/pieces/matching/pattern.h"

namespace qb {

class FieldBoard;

// Finds the bonus patterns, which are drawn on the templates under "Items", in groups of pieces.
class BonusItemCombiner {
public:
    struct Found {
        ItemsTypes kind;
        Combine::Items items;  // those under the pattern
    };

    BonusItemCombiner();

    // The first pattern, by priority, that the group holds. With a preferred kind, nothing unless that
    // pattern makes it.
    std::optional<Found> GetBonusCombine(const Combine& combine,
                                         ItemsTypes prioritiseItem = ItemsTypes::NONE) const;
    // Cuts the board into tiles, and gives all pieces of one colour in the first tile where they hold a
    // pattern of that kind; of any kind for NONE.
    std::optional<Combine> FindBonusCombine(const FieldBoard& field, ItemsTypes itemsTypes) const;

private:
    struct TypeMatrix {
        ItemsTypes itemType;
        std::vector<Pattern> matrices;  // its turns
    };

    std::vector<TypeMatrix> bonusCombinesPatterns;  // in the order of trial
};

}  // namespace qb
