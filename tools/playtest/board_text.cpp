/*
 * Turns a board into rows of text tokens, which Game puts into its fault messages and mixes into
 * its digest, so changing a token changes digests too.
 */
#include "playtest/board_text.h"

#include "game/board/field_board.h"
#include "game/pieces/item.h"

namespace qb::playtest {
namespace {

std::string PieceToken(const Item& piece) {
    // Called only for kinds that have a colour, since at() throws for an index outside the six
    // letters. Colour 1 with "-" gives "b-".
    const auto colored = [&](const char* mark) {
        return kColorLetters.at(piece.color()) + std::string(mark);
    };
    switch (piece.currentType) {
        case ItemsTypes::NONE: return colored("");
        case ItemsTypes::HORIZONTAL_STRIPED: return colored("-");
        case ItemsTypes::VERTICAL_STRIPED: return colored("|");
        case ItemsTypes::PACKAGE: return colored("+");
        case ItemsTypes::MARMALADE: return colored("^");
        case ItemsTypes::TimeBomb: return colored("!");
        case ItemsTypes::MULTICOLOR: return "*";
        case ItemsTypes::INGREDIENT: return "I";
        case ItemsTypes::SPIRAL: return "@";
    }
    return "?";
}

std::string CellToken(const Square& cell) {
    // The piece comes first, so one held in a blocked cell hides the block.
    if (cell.item) return PieceToken(*cell.item);
    if (cell.IsNone()) return "#";
    return cell.CanGoInto() ? "." : "X";
}

std::vector<std::string> Draw(const FieldBoard& board, std::string (*token)(const Square&)) {
    std::vector<std::string> rows(board.fieldData.maxRows);
    for (const Ref<Square>& cell : board.GetSquares()) {
        // Appending relies on GetSquares giving each row's cells from left to right.
        rows[cell->row] += (cell->col == 0 ? "" : " ") + token(*cell);
    }
    return rows;
}

}  // namespace

std::vector<std::string> BoardText(const FieldBoard& board) {
    return Draw(board, CellToken);
}

std::vector<std::string> LayersText(const FieldBoard& board) {
    return Draw(board, [](const Square& cell) { return std::to_string(cell.subSquares.size()); });
}

}  // namespace qb::playtest
