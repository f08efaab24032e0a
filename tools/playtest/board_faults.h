#pragma once

#include <string>
#include <vector>

namespace qb {
class FieldBoard;
}

namespace qb::playtest {

// Whatever must not be true of a board that waits for the player's move. Pieces that the level placed may
// stand in a match only until the board has been `played`.
std::vector<std::string> StillBoardFaults(const FieldBoard& board, bool played = false);

}  // namespace qb::playtest
