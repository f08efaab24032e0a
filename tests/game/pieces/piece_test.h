#pragma once

#include "game/support/level_test.h"

namespace qb {

class PieceTest : public LevelTest {
protected:
    // Nothing falls on this board, so it goes on showing what a move has cleared.
    void StartPinned(const DrawnLevel& drawn) {
        Start(drawn);
        for (const Ref<Square>& cell : Field().squaresArray) {
            cell->nextSquare = nullptr;
            cell->slideTargets.clear();
        }
    }

    // Destroys the piece as a match would, and sees the turn through.
    void SetOff(Vec2i cell) {
        Piece(cell)->DestroyItem();
        RunUntilStill();
    }
};

}  // namespace qb
