#pragma once

namespace qb {

struct Options;

// Wires the game to the desktop and plays until it quits. Throws, with a line fit for the player, when it
// cannot start.
void RunApplication(const Options& options);

}  // namespace qb
