#pragma once

#include <string_view>

namespace qb {

struct Options;

// Wires the game to the desktop and plays until it quits. Throws, with a line fit for the player, when it
// cannot start.
void RunApplication(const Options& options);

// The settings that a damaged file must not lose: the account and each level's progress. A save that changes
// one refreshes the file's last good copy.
bool IsWorthACopy(std::string_view key);

}  // namespace qb
