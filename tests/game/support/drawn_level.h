#pragma once

#include "playtest/level_generator.h"

#include <vector>

namespace qb {

using Rows = std::vector<std::string>;

// A small level for a test. Its cells are drawn in the tokens of playtest/board_text.h, with "?" for a random
// piece; "X" is a solid block, and "." a cell that is emptied before play begins. A token can end in ":name"
// to lay that entry of `legend` over its cell: "r:S". Pieces fall down unless the legend says otherwise.
struct DrawnLevel {
    Rows rows;
    // The remaining texts are members of a JSON record, without its braces.
    std::string legend;
    // New pieces enter at the top row. Without them a turn's result does not depend on the seed.
    bool refill = false;
    // Laid over the records of the level and of each board.
    std::string level, board;
    // The entries of "targets". The default is never met.
    std::string goals =
        R"({ "targetType": "CollectItems", "sprites": ["piece_orange"], "CountDrawer": 999 })";
    Rows secondBoard;

    playtest::LevelFiles Files() const;
};

}  // namespace qb
