#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace qb::playtest {

// One swap of a replay: the piece at `from` dragged onto its neighbour `to`. Cells are {column, row}.
struct ScriptedSwap {
    Vec2i from, to;

    // As it was written: "2,0>3,0".
    std::string Text() const;
};

// Reads swaps such as "2,0>3,0 1,4>1,5", blank-separated. Throws std::invalid_argument when a swap is not
// of two neighbouring cells.
std::vector<ScriptedSwap> ParseMoveList(std::string_view text);

}  // namespace qb::playtest
