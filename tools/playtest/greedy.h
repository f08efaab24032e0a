#pragma once

#include "game/board/level/level_data.h"
#include "playtest/swaps.h"

namespace qb::playtest {

// Judges a swap by what it does at once, as a player would who does not plan ahead. Worths are in plain
// pieces cleared, and hold for the board as it stands.
class Greedy {
public:
    Greedy();
    float Worth(const Swap& swap) const;

private:
    float GoalWorth(const Square& cell) const;
    float HitWorth(const Square& cell) const;
    float HitsWorth(const Cells& cells) const;
    float SweepWorth(const Square& partner) const;
    // For stirring the pieces around a goal that no swap reaches yet.
    float NearnessWorth(const Square& cell) const;

    LevelData::Counters goals;
    Cells goalCells;
};

}  // namespace qb::playtest
