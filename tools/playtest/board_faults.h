#pragma once

#include <string>
#include <vector>

namespace qb {
class FieldBoard;
}

namespace qb::playtest {

// Whatever must not be true of a board that waits for the player's move.
std::vector<std::string> StillBoardFaults(const FieldBoard& board);

}  // namespace qb::playtest
