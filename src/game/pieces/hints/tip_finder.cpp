/*
 * Searches the board for a swap by taking each cell as the place a neighbouring piece would move
 * into, and checking fixed shapes of same-coloured pieces around it. The first hit ends the
 * search, so the order of cells and shapes decides which hint is shown. Pairs with a bonus or
 * multicolour piece need no matching colour and are tested separately. The board is only read, and
 * a swap counts only if the piece itself agrees to it.
 */
#include "game/pieces/hints/tip_finder.h"

#include "game/board/field_board.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr Vec2 kSides[] = {kDown, kUp, kLeft, kRight};

// The mover ends a line whose other two pieces lie towards `line`.
struct LinePattern {
    Vec2 mover, line;
};
// Each side is paired with the three others. With the mover below and the line to the left, the
// piece from below becomes the right end of a row of three.
constexpr LinePattern kLinePatterns[] = {
    {kDown, kLeft}, {kUp, kLeft},   {kDown, kRight}, {kUp, kRight},   {kRight, kUp}, {kRight, kDown},
    {kLeft, kUp},   {kLeft, kDown}, {kLeft, kRight}, {kRight, kLeft}, {kUp, kDown},  {kDown, kUp},
};

// The mover fills the last corner of a 2 x 2 block that lies towards `vertical` and `horizontal`.
struct BlockPattern {
    Vec2 mover, vertical, horizontal;
};
// The mover comes from one of the two sides outside the block; from inside, it would leave its own
// corner empty.
constexpr BlockPattern kBlockPatterns[] = {
    {kDown, kUp, kLeft},    {kRight, kUp, kLeft}, {kDown, kUp, kRight}, {kLeft, kUp, kRight},
    {kLeft, kDown, kRight}, {kUp, kDown, kRight}, {kUp, kDown, kLeft},  {kRight, kDown, kLeft},
};

// Gives null both when the path runs out of cells and when the last cell is empty.
Ref<Item> PieceAt(const Square& start, std::initializer_list<Vec2> path) {
    const Square* cell = &start;
    for (const Vec2 side : path) {
        cell = cell->GetNeighbor(side).Get();
        if (!cell) return nullptr;
    }
    return cell->item;
}

}  // namespace

std::optional<Tip> TipFinder::FindForColor(int color) const {
    for (int col = 0; col < field.fieldData.maxCols; ++col) {
        for (int row = 0; row < field.fieldData.maxRows; ++row) {
            const Square& cell = *field.GetSquare(col, row);
            // FindAt and TryMove dereference the cell's piece without a check, so empty cells must
            // be dropped here.
            if (!cell.item || !cell.CanGoOut()) continue;
            if (auto tip = FindAt(cell, color)) return tip;
        }
    }
    return std::nullopt;
}

std::optional<Tip> TipFinder::FindForMulticolor() const {
    for (const Ref<Square>& cell : field.squaresArray) {
        if (!cell->item || cell->item->currentType != ItemsTypes::MULTICOLOR) continue;
        if (auto tip = TryPair(*cell, true)) return tip;
    }
    return std::nullopt;
}

std::optional<Tip> TipFinder::FindAt(const Square& cell, int color) const {
    for (const auto& [mover, line] : kLinePatterns) {
        if (auto tip = TryMove(cell, color, mover, {{line}, {line, line}})) return tip;
    }
    for (const auto& [mover, vertical, horizontal] : kBlockPatterns) {
        if (auto tip = TryMove(cell, color, mover, {{vertical, horizontal}, {vertical}, {horizontal}}))
            return tip;
    }
    // Here the mover lands in the middle of a line, between two pieces. Swapping x and y turns its
    // side by a right angle: (0, 1) gives (1, 0) and (-1, 0).
    for (const Vec2 mover : kSides) {
        const Vec2 across(mover.y, mover.x);
        if (auto tip = TryMove(cell, color, mover, {{across}, {-across}})) return tip;
    }
    return IsBonus(cell.item->currentType) ? TryPair(cell, false) : std::nullopt;
}

std::optional<Tip> TipFinder::TryMove(const Square& cell, int color, Vec2 moverSide,
                                      std::initializer_list<Path> partners) const {
    const auto fits = [&](const Ref<Item>& item) { return TakesPart(item) && item->color() == color; };
    const Ref<Item> mover = PieceAt(cell, {moverSide});
    if (!fits(mover) ||
        !std::ranges::all_of(partners, [&](Path path) { return fits(PieceAt(cell, path)); })) {
        return std::nullopt;
    }
    if (!mover->CanSwitchWith(*cell.item)) return std::nullopt;

    // The mover travels opposite to the side it stands on. A line gives three pieces, a block
    // four.
    Tip tip{{mover}, -moverSide};
    for (const Path path : partners) tip.items.push_back(PieceAt(cell, path));
    return tip;
}

// Unlike in TryMove, the piece in the cell is the one that moves, so the direction is the side
// itself.
std::optional<Tip> TipFinder::TryPair(const Square& cell, bool withPlainPiece) const {
    const Ref<Item> mover = cell.item;
    for (const Vec2 side : kSides) {
        const Ref<Item> partner = PieceAt(cell, {side});
        if (!TakesPart(mover) || !TakesPart(partner) || (!withPlainPiece && !IsBonus(partner->currentType)))
            continue;
        if (mover->CanSwitchWith(*partner)) return Tip{{mover, partner}, side};
    }
    return std::nullopt;
}

// Answers false for null, which lets callers pass what PieceAt returns and read the piece only
// afterwards.
bool TipFinder::TakesPart(const Ref<Item>& item) const {
    return item && item->Combinable && (!tutorial || item->tutorialItem);
}

}  // namespace qb
