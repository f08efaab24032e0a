#pragma once

#include <cstdint>

// What a client and a service assume of each other until their settings say otherwise.
namespace qb {

// Turns away programs that speak another protocol. It is no secret and proves nothing about a player.
inline constexpr std::uint32_t kDefaultCheckCode = 0x51424559;
inline constexpr int kDefaultLoginPort = 8686;

inline constexpr const char* kManifestPath = "/version_match/version.json";
inline constexpr const char* kWorldTimePath = "/api/timezone/Asia/Shanghai";

}  // namespace qb
