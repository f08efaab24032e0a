#pragma once

#include <string_view>

// The settings keys of the player's balances, timers and switches.
namespace qb::economy_keys {

inline constexpr std::string_view kLaunched = "Lauched";
inline constexpr std::string_view kLifes = "Lifes";
inline constexpr std::string_view kGems = "Gems";
inline constexpr std::string_view kCanLookVideoGem = "CanLookVideoGem";
inline constexpr std::string_view kRestLifeTimer = "RestLifeTimer";
inline constexpr std::string_view kDateOfExit = "DateOfExit";
inline constexpr std::string_view kRestGemTimer = "RestGemTimer";
inline constexpr std::string_view kDateOfExitGem = "DateOfExitGem";

// Mixer levels in decibels; above 0 is on.
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kMusic = "Music";
// 1 when haptic feedback is off.
inline constexpr std::string_view kHaptic = "Haptic";

}  // namespace qb::economy_keys
