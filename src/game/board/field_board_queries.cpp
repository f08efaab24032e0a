/*
 * Looks squares up on the board without changing any of them. The squares lie in one flat array,
 * row by row from the top, and the filtering queries pass a test to `Where`, which keeps that
 * order. Several results rest on this: the first match in a column is also its topmost one.
 */
#include "engine/base/random.h"
#include "game/board/field_board.h"

namespace qb {
namespace {

template <class Test>
FieldBoard::Squares Where(const FieldBoard::Squares& squares, Test test) {
    FieldBoard::Squares found;
    std::ranges::copy_if(squares, std::back_inserter(found),
                         [&](const Ref<Square>& square) { return test(*square); });
    return found;
}

bool StandsBetweenFreeCells(const Square& square) {
    return square.IsFree() && Where(square.GetVerticalNeghbors(), std::mem_fn(&Square::IsFree)).size() == 2;
}

}  // namespace

// Off the board this gives null, or with `safe` the nearest edge cell: on 9 columns, col 12
// becomes 8. Without the `Contains` test, col 9 of row 0 would yield the first cell of row 1.
Ref<Square> FieldBoard::GetSquare(int col, int row, bool safe) const {
    if (safe) {
        col = std::clamp(col, 0, fieldData.maxCols - 1);
        row = std::clamp(row, 0, fieldData.maxRows - 1);
    }
    return fieldData.Contains({col, row}) ? squaresArray[row * fieldData.maxCols + col] : nullptr;
}

Ref<Square> FieldBoard::GetSquare(Vec2 position) const {
    return GetSquare(RoundToInt(position.x), RoundToInt(position.y));
}

FieldBoard::Squares FieldBoard::GetBottomRow() const {
    return Where(squaresArray, std::mem_fn(&Square::bottomRow));
}

FieldBoard::Squares FieldBoard::GetTopRow() const {
    // The test remembers the columns it has met, so it works only because `Where` visits squares
    // from the top row down.
    std::vector<bool> columnSeen(fieldData.maxCols);
    return Where(squaresArray, [&](const Square& square) {
        if (square.IsNone() || columnSeen[square.col]) return false;
        columnSeen[square.col] = true;
        return true;
    });
}

Ref<Square> FieldBoard::GetTopSquareInCol(int col) const {
    const Squares free =
        Where(squaresArray, [col](const Square& square) { return square.col == col && square.IsFree(); });
    return free.empty() ? nullptr : free.front();
}

FieldBoard::Squares FieldBoard::GetEmptySquares() const {
    return Where(squaresArray, [](const Square& square) {
        const bool fed =
            square.linkedEnterSquare && square.enterSquare->isEnterPoint && !square.IsHaveSolidAbove();
        return fed && square.IsFree() && !square.item;
    });
}

FieldBoard::Squares FieldBoard::GetSimpleItemsInRow(int count) const {
    std::vector<Squares> rows(fieldData.maxRows);
    for (const Ref<Square>& square : Where(squaresArray, StandsBetweenFreeCells))
        rows[square->row].push_back(square);
    // Empty rows go first, so that the pick falls on a row with candidates.
    std::erase_if(rows, [](const Squares& row) { return row.empty(); });
    if (rows.empty()) return {};

    Squares row = RulesRandom().Pick(rows);
    // Asking for 5 where the row has 3 gives 3, taken from the left; a negative count gives none.
    row.resize(std::clamp(count, 0, static_cast<int>(row.size())));
    return row;
}

// `size` leads to the opposite corner, which is included: {2, 1} spans 3 by 2 cells. Negative
// sizes work too.
FieldBoard::Squares FieldBoard::GetFieldSeqment(Vec2i corner, Vec2i size) const {
    const Vec2i first = glm::min(corner, corner + size);
    const Vec2i last = glm::max(corner, corner + size);
    Squares segment;
    for (int row = first.y; row <= last.y; ++row) {
        for (int col = first.x; col <= last.x; ++col) segment.push_back(GetSquare(col, row));
    }
    return segment;
}

// Counts layers, so a square with two layers of `kind` adds 2.
int FieldBoard::CountSquaresByType(SquareTypes kind) const {
    int count = 0;
    for (const Ref<Square>& square : squaresArray) {
        for (const Ref<Square>& layer : square->subSquares) count += layer->type == kind;
    }
    return count;
}

}  // namespace qb
