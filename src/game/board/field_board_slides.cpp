#include "game/board/field_board.h"

namespace qb {
namespace {

// The two cells diagonally ahead, in the order in which a piece tries them.
FieldBoard::Squares CornersAhead(const Square& square) {
    // In columns and rows, which grow downwards.
    const Vec2i ahead(RoundToInt(square.direction.x), -RoundToInt(square.direction.y));
    const Vec2i aside(ahead.y, -ahead.x);
    FieldBoard::Squares corners;
    for (const Vec2i offset : {ahead + aside, ahead - aside}) {
        const Ref<Square> corner = square.field->GetSquare(square.col + offset.x, square.row + offset.y);
        if (corner && !corner->IsNone() && corner != &square) corners.push_back(corner);
    }
    return corners;
}

// Whether a piece could get there by falling and sliding.
bool LeadsTo(const Square& from, const Square& to) {
    const FieldData& field = from.field->fieldData;
    std::vector<bool> seen(field.levelSquares.size());
    std::vector<const Square*> open{&from};
    while (!open.empty()) {
        const Square* square = open.back();
        open.pop_back();
        if (square == &to) return true;
        if (!square || seen[square->row * field.maxCols + square->col]) continue;
        seen[square->row * field.maxCols + square->col] = true;
        open.push_back(square->nextSquare.Get());
        for (const Ref<Square>& target : square->slideTargets) open.push_back(target.Get());
    }
    return false;
}

}  // namespace

// Beside teleports and changes of direction, a slide can put a piece back upstream, and the board would never
// come to rest. Such slides are left out; those among cells of one direction have the first claim.
void FieldBoard::LinkSlides() {
    for (const bool acrossDirections : {false, true}) {
        for (const Ref<Square>& square : squaresArray) {
            if (square->IsNone()) continue;
            Squares allowed;
            for (const Ref<Square>& corner : CornersAhead(*square)) {
                const bool due = acrossDirections || corner->direction == square->direction;
                if (due && !LeadsTo(*corner, *square)) allowed.push_back(corner);
            }
            square->slideTargets = std::move(allowed);
        }
    }
}

}  // namespace qb
