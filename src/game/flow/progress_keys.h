#pragma once

#include <string_view>

// The settings keys of the player's way through the levels.
namespace qb::progress_keys {

// The level chosen on the map.
inline constexpr std::string_view kOpenLevel = "OpenLevel";
// When above 0, the game scene starts the chosen level at once.
inline constexpr std::string_view kOpenLevelTest = "OpenLevelTest";
inline constexpr std::string_view kReachedLevel = "ReachedLevel";
// Set once the player has rated the game.
inline constexpr std::string_view kRated = "Rated";

}  // namespace qb::progress_keys
