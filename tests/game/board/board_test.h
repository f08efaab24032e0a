/*
 * Lets a board test draw a level as rows of text, then burst pieces or pass turns and read the
 * board once it is still.
 */
#pragma once

#include "game/support/level_test.h"

namespace qb {

using testing::ElementsAre;

// Drawn levels that share one legend, and are never reshuffled.
class BoardTest : public LevelTest {
protected:
    // Works on its own copy of the level. The caller's legend entries follow the shared ones, so
    // the comma goes in just when there are some, and any board settings the caller gave are
    // replaced.
    void Draw(DrawnLevel drawn) {
        drawn.legend = kLegend + (drawn.legend.empty() ? "" : "," + drawn.legend);
        drawn.board = R"("noRegenLevel": true)";
        Start(drawn);
    }

    // Destroys the cell's piece and lets the turn run out.
    void Burst(Vec2i cell) {
        Piece(cell)->DestroyItem();
        Manager().FindMatches();
        RunUntilStill();
    }

    // A move that changes nothing.
    void PassTurn() {
        ++Manager().moveID;
        Manager().FindMatches();
        RunUntilStill();
    }

    // Looks the counter up on each call, in the order the level lists its goals.
    static TargetCounter& Goal(size_t index = 0) { return *Data().TargetCounters.at(index); }

private:
    // Bare JSON members without outer braces, so that more can be appended. Directions count y
    // upwards, though cells count their rows downwards from the top.
    static inline const std::string kLegend = R"(
        "sugar": { "block": "SugarSquare" },
        "sugar2": { "block": "SugarSquare", "blockLayer": 2 },
        "jelly": { "block": "JellyBlock" },
        "wire": { "obstacle": "WireBlock" },
        "solid2": { "obstacle": "SolidBlock", "obstacleLayer": 2 },
        "rock": { "obstacle": "UndestrBlock" },
        "choc": { "obstacle": "ThrivingBlock" },
        "pot": { "obstacle": "ChocoSpread" },
        "spiral": { "obstacle": "SpiralBlock" },
        "in": { "enterSquare": true },
        "up": { "direction": [0, 1] }, "left": { "direction": [-1, 0] }, "right": { "direction": [1, 0] },
        "wallR": { "separatorIndexes": [false, true, false, false] },
        "wallB": { "separatorIndexes": [false, false, false, true] })";
};

}  // namespace qb
