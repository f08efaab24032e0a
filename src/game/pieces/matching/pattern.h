#pragma once

#include "game/pieces/matching/combine.h"

namespace qb {

// One shape of pieces, in one of its turns. Positions are (column, row).
class Pattern {
public:
    // Wherever the cells lie, the pattern is their bounding box. There must be at least one.
    explicit Pattern(std::vector<Vec2i> marked);

    Pattern Turned(int quarters) const;
    Vec2i Size() const { return size; }

    // The pieces of the group that lie under the pattern, row by row; none when it does not fit. A straight
    // line takes its whole run. No pattern reaches across a wall.
    Combine::Items FindIn(const Combine::Items& group) const;

private:
    Combine::Items FindLineIn(const Combine::Items& window) const;
    Combine::Items FindShapeIn(const Combine::Items& window) const;
    Combine::Items PiecesUnder(const Combine::Items& window, Vec2i corner) const;

    std::vector<Vec2i> cells;  // row by row
    Vec2i size;
    Vec2i nodeItem;  // where its longest row and column meet
};

}  // namespace qb
