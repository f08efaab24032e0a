#pragma once

#include "engine/base/math.h"
#include "playtest/swaps.h"

namespace qb {
class Square;
namespace platform {
class ScriptedInput;
}
}  // namespace qb

// How the playtest and the tests work the real game scene.
namespace qb::playtest {

inline constexpr int kDragFrames = 3;

// Stores what a player has who has been here before, unless the store has it.
void StoreReturningPlayer();
// Loads the game scene for such a player. It shows the map after one frame.
void LoadGameScene();
// As the start menu's button does. False when the level is refused.
bool StartLevel(int level);

// Whether the board waits for a move.
bool PlayerMayMove();
// Whether the level is lost or won, whatever is still being shown.
bool IsDecided();
// The legal swaps; only the one that a tutorial shows, while it does.
std::vector<Swap> OfferedSwaps();

// In pixels.
Vec2 ScreenPoint(const Square& cell);
// Plays out over the next kDragFrames frames.
void DragPiece(platform::ScriptedInput& input, const Square& from, const Square& to);

}  // namespace qb::playtest
