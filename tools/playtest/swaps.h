#pragma once

#include <memory>

#include "game/board/field_board.h"

// The swap rules as a player reads them off the board. They share no code with the game's own, so that each
// checks the other.
namespace qb::playtest {

using Cells = std::vector<Ref<Square>>;

struct Swap {
    Ref<Square> from, to;
    // The cells that match once the pieces have changed places; none for a pair of bonuses.
    Cells matched;
};

// Every swap that the game must accept, dragged either way.
std::vector<Swap> LegalSwaps(const FieldBoard& board);

// The same with the free-move boost, which needs no match.
std::vector<Swap> FreeSwaps(const FieldBoard& board);

// The lines of three or more and the blocks of four that the cell's piece stands in.
Cells MatchAt(Ref<Square> cell);

// MatchAt for many cells of a board that does not change meanwhile: each cell is read once.
class StillBoardMatches {
public:
    explicit StillBoardMatches(const FieldBoard& board);
    ~StillBoardMatches();
    Cells At(const Ref<Square>& cell);

private:
    struct Read;
    std::unique_ptr<Read> read;
};

}  // namespace qb::playtest
