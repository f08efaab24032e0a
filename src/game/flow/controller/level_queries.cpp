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

// The cells from `from` to the board's edge, without holes.
Squares Walk(const FieldBoard& board, Vec2i from, Vec2i step, bool stopAtUndestroyable) {
    Squares cells;
    for (Vec2i at = from; board.fieldData.Contains(at); at += step) {
        const Ref<Square> square = board.GetSquare(at.x, at.y);
        if (stopAtUndestroyable && square->type == SquareTypes::UndestrBlock) break;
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
    AddPieces(Walk(*level.field(), {from.col, from.row}, step, stop), items);
    AddPieces(Walk(*level.field(), {from.col, from.row}, -step, stop), items);
    return items;
}

// Of the first pieces on the line, the one nearest to its end.
Ref<Item> PieceTowards(Vec2 from, Vec2 to) {
    std::array<CastHit, 3> buffer;
    const auto hits = Physics::Linecast(from, to, Item::kLayer, buffer);
    const auto nearest = std::ranges::min_element(
        hits, {}, [&](const CastHit& hit) { return Distance(hit.collider->Object().Position(), to); });
    return nearest == hits.end() ? nullptr : nearest->collider->GetComponent<Item>();
}

}  // namespace

Ref<Square> LevelManager::GetSquare(int col, int row, bool safe) const {
    return field()->GetSquare(col, row, safe);
}

Squares LevelManager::GetRowSquare(int row) const {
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
    AddPieces(Walk(*field(), {col, 0}, kAlongColumn, /*stopAtUndestroyable=*/false), items);
    return items;
}

Squares LevelManager::GetSquaresAroundSquare(Ref<Square> square) const {
    Squares block;
    for (int row = square->row - 1; row <= square->row + 1; ++row) {
        for (int col = square->col - 1; col <= square->col + 1; ++col) {
            block.push_back(GetSquare(col, row, /*safe=*/true));
        }
    }
    return block;
}

// Goes by where the pieces are seen, which during a fall is not where they belong.
Items LevelManager::GetItemsAround8(Ref<Square> square) const {
    Items items;
    for (const Ref<Square>& cell : GetSquaresAroundSquare(square)) {
        const Ref<Item> item = PieceTowards(square->Object().Position(), cell->Object().Position());
        if (item) items.push_back(item);
    }
    return items;
}

Items LevelManager::GetItemsAround9(Ref<Square> square) const {
    Items items = GetItemsAround8(square);
    if (square->item) items.push_back(square->item);
    return items;
}

}  // namespace qb
