#pragma once

#include <optional>

#include "game/pieces/matching/combine.h"

namespace qb {

class FieldBoard;
class Square;

// A swap that would be accepted.
struct Tip {
    // The pieces that it brings together; the first is the one to move.
    Combine::Items items;
    Vec2 direction;
};

// Looks for a swap, column by column. While a tutorial runs, only the pieces that the level placed take part.
class TipFinder {
public:
    TipFinder(const FieldBoard& field, bool tutorial) : field(field), tutorial(tutorial) {}

    // A match of that colour, or two bonuses side by side.
    std::optional<Tip> FindForColor(int color) const;
    std::optional<Tip> FindForMulticolor() const;

private:
    // A way from a cell, one side after another.
    using Path = std::initializer_list<Vec2>;

    std::optional<Tip> FindAt(const Square& cell, int color) const;
    // The neighbour on `moverSide` moves into the cell and joins the pieces at the ends of `partners`.
    std::optional<Tip> TryMove(const Square& cell, int color, Vec2 moverSide,
                               std::initializer_list<Path> partners) const;
    std::optional<Tip> TryPair(const Square& cell, bool withPlainPiece) const;
    bool TakesPart(const Ref<Item>& item) const;

    const FieldBoard& field;
    bool tutorial;
};

}  // namespace qb
