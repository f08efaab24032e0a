#pragma once

#include "engine/base/reset_each_run.h"
#include "game/board/square.h"

namespace qb {

// A layer that may grow chocolate at the end of a move in which none was destroyed.
class SpreadingBlock : public Square {
protected:
    // True once for each move, when chocolate may grow on this block's board.
    bool TakeTurn();
    // Covers the first neighbour of `from` that is a bare cell with a plain piece, and returns it.
    static Ref<Square> GrowFrom(const Square& from);

private:
    int lastMoveID = -1;
};

// Chocolate. On a level without chocolate spawners, the oldest block that has room grows.
class ThrivingBlock : public SpreadingBlock {
public:
    void RegisterToChocoSpawner(std::string key);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTurnEnd();
    static Routine blockCreatedCD();

    // Set for a second after a block has grown, so that the others let the turn pass.
    static inline bool blockCreated = false;
    static inline const ResetEachRun resets{blockCreated};

    std::string Th;  // the key of the spawner that grew it
};

// Grows chocolate from its own cell, and then from what it has grown. One spawner is drawn for each turn.
class ChocoSpawner : public SpreadingBlock {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTurnEnd();
    // The cell of the youngest grown block that touches a plain piece.
    Ref<Square> TargetSquare() const;

    Ref<Square> NeghborSquare;  // where it grew last
    std::string SpawnerKey;
};

}  // namespace qb
