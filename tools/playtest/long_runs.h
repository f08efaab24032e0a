#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qb {
class Random;
}

namespace qb::playtest {

// Places on a generated board, in one colour, a row or a column of six to nine pieces, or both crossing,
// sometimes with one piece a cell aside; false when the board has no room for the one drawn.
bool AddLongRun(Random& random, nlohmann::json& board, int colors);

}  // namespace qb::playtest
