/*
 * Finds the cells and pieces in a row, in a column or around a square. Line queries walk the grid
 * and then pick the pieces out of the cells, while the queries around a square cast lines against
 * the pieces' colliders. The two can therefore disagree while pieces are moving.
 */
#include "engine/physics/collider.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

using Items = LevelManager::Items;
using Squares = LevelManager::Squares;

constexpr Vec2i kAlongRow{1, 0};
constexpr Vec2i kAlongColumn{0, 1};

bool StopsWalk(const Square& square, bool stopAtUndestroyable) {
    return stopAtUndestroyable && square.type == SquareTypes::UndestrBlock;
}

// The cells from `from` to the board's edge, skipping holes; positions off the board are clamped.
Squares Walk(const FieldBoard& board, Vec2i from, Vec2i step, bool stopAtUndestroyable) {
    const int last = step.x != 0 ? board.fieldData.maxCols - 1 : board.fieldData.maxRows - 1;
    const int first = step.x != 0 ? from.x : from.y;
    // The step has one nonzero part, so the sum is its sign: {0, -1} gives -1, and the loop counts
    // down to 0.
    const int towards = step.x + step.y;
    Squares cells;
    for (int i = first; towards > 0 ? i <= last : i >= 0; i += towards) {
        const Vec2i at = step.x != 0 ? Vec2i{i, from.y} : Vec2i{from.x, i};
        const Ref<Square> square = board.GetSquare(at.x, at.y, /*safe=*/true);
        // The blocking cell itself is left out, whereas a hole is skipped and the walk goes on.
        if (StopsWalk(*square, stopAtUndestroyable)) break;
        if (!square->IsNone()) cells.push_back(square);
    }
    return cells;
}

void AddPieces(const Squares& cells, Items& items) {
    for (const Ref<Square>& square : cells) {
        if (square->item) items.push_back(square->item);
    }
}

Items PiecesBothWays(const LevelManager& level, const Square& from, Vec2i step) {
    const bool stop = level.AdditionalSettings.StripedStopByUndestroyable;
    Items items;
    // Both walks begin on the square itself, so its piece is listed twice. If that square is an
    // undestroyable block and the switch is on, both come back empty.
    AddPieces(Walk(*level.field(), {from.col, from.row}, step, stop), items);
    AddPieces(Walk(*level.field(), {from.col, from.row}, -step, stop), items);
    return items;
}

// Of the first pieces on the line, the one nearest to its end.
Ref<Item> PieceTowards(Vec2 from, Vec2 to) {
    std::array<CastHit, 3> buffer;
    const auto hits = Physics::Linecast(from, to, Item::kLayer, buffer);
    // Compares the positions of the pieces, not the points where the line met them.
    const auto nearest = std::ranges::min_element(
        hits, {}, [&](const CastHit& hit) { return Distance(hit.collider->Object().Position(), to); });
    return nearest == hits.end() ? nullptr : nearest->collider->GetComponent<Item>();
}

}  // namespace

Ref<Square> LevelManager::GetSquare(int col, int row, bool safe) const {
    return field()->GetSquare(col, row, safe);
}

Squares LevelManager::GetRowSquare(int row) const {
    // Walks from column 0, so with the switch on, an undestroyable block at column 3 leaves only
    // columns 0 to 2.
    return Walk(*field(), {0, row}, kAlongRow, AdditionalSettings.StripedStopByUndestroyable);
}

Squares LevelManager::GetColumnSquare(int col) const {
    return Walk(*field(), {col, 0}, kAlongColumn, AdditionalSettings.StripedStopByUndestroyable);
}

Items LevelManager::GetRow(Ref<Square> square) const {
    return PiecesBothWays(*this, *square, kAlongRow);
}

Items LevelManager::GetColumn(Ref<Square> square) const {
    return PiecesBothWays(*this, *square, kAlongColumn);
}

Items LevelManager::GetColumn(int col) const {
    Items items;
    // Unlike the overload that takes a square, this ignores the switch and lists each cell's piece
    // once.
    AddPieces(Walk(*field(), {col, 0}, kAlongColumn, /*stopAtUndestroyable=*/false), items);
    return items;
}

Squares LevelManager::GetSquaresAroundSquare(Ref<Square> square) const {
    Squares block;
    for (int row = square->row - 1; row <= square->row + 1; ++row) {
        for (int col = square->col - 1; col <= square->col + 1; ++col) {
            // Gives nine entries with the square itself in the middle. Clamping repeats cells at
            // the edge: at corner 0, 0 of a larger board only four of the nine differ.
            block.push_back(GetSquare(col, row, /*safe=*/true));
        }
    }
    return block;
}

// Goes by where the pieces are seen, which during a fall is not where they belong. An entry is empty where
// no piece is seen.
Items LevelManager::GetItemsAround8(Ref<Square> square) const {
    Items items;
    for (const Ref<Square>& cell : GetSquaresAroundSquare(square)) {
        // One entry for each of the nine cells. For the middle cell the line has no length.
        items.push_back(PieceTowards(square->Object().Position(), cell->Object().Position()));
    }
    return items;
}

Items LevelManager::GetItemsAround9(Ref<Square> square) const {
    Items items = GetItemsAround8(square);
    // Adds the piece that belongs to the square by the grid, as a tenth entry that may be empty or
    // repeat an earlier one.
    items.push_back(square->item);
    return items;
}

}  // namespace qb
