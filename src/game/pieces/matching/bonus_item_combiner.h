#pragma once

#include <optional>

#include "game/pieces/matching/combine.h"

namespace qb {

class FieldBoard;

// Finds the bonus patterns, which are drawn on the templates under "Items", in groups of pieces.
class BonusItemCombiner {
public:
    struct Found {
        ItemsTypes kind;
        // The pieces under the pattern, row by row. A line takes its whole run.
        Combine::Items items;
    };

    BonusItemCombiner();

    // The first pattern, by priority, that the group holds.
    std::optional<Found> GetBonusCombine(const Combine& combine) const;
    // Cuts the board into tiles, and gives all pieces of one colour in the first tile where they hold a
    // pattern of that kind; of any kind for NONE.
    std::optional<Combine> FindBonusCombine(const FieldBoard& field, ItemsTypes itemsTypes) const;

    // A pattern in one of its turns, moved so that its box starts at (0, 0).
    struct Matrix {
        std::vector<Vec2i> cells;
        Vec2i size;
        Vec2i nodeItem;  // where its longest row and column meet
    };

private:
    struct TypeMatrix {
        ItemsTypes itemType;
        std::vector<Matrix> matrices;
    };

    void FillPatterns();

    std::vector<TypeMatrix> bonusCombinesPatterns;
};

}  // namespace qb
