#pragma once

#include <string>
#include <vector>

namespace qb {
class FieldBoard;
}

namespace qb::playtest {

// The colours' letters, by index: strawberry, blueberry, pear, lemon, grape, orange.
inline constexpr std::string_view kColorLetters = "rbgypo";

// One text a row, one token a cell. A piece is its colour's letter, followed by "-" or "|" for a striped
// piece, "+" for a package, "^" for a marmalade and "!" for a time bomb; or "*" for a multicolour, "I" for an
// ingredient and "@" for a spiral. A cell without a piece is "." when open, "X" when blocked and "#" as a
// hole.
std::vector<std::string> BoardText(const FieldBoard& board);

// The same grid with the number of block layers in each cell.
std::vector<std::string> LayersText(const FieldBoard& board);

}  // namespace qb::playtest
