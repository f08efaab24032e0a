#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "protocol/defaults.h"

namespace qb::service {

using TimePoint = std::chrono::system_clock::time_point;

// The two functions are called on the service's own thread.
struct ServiceOptions {
    std::string listenAddress = "127.0.0.1";
    int port = 0;               // 0 takes a free one
    std::string publicAddress;  // what clients are sent to; empty for the address they came to
    std::uint32_t checkCode = kDefaultCheckCode;
    std::filesystem::path database;     // empty keeps the players in memory
    std::filesystem::path redeemCodes;  // empty for none
    // Before it plays, a connection must send each request of the login chain this soon after its last, and
    // be playing this soon after it opened: each step waits for one reply, and a slow line makes them long.
    // Heartbeats and pings are no step. A playing connection must not be silent longer than the last.
    std::chrono::milliseconds loginStepDeadline = std::chrono::seconds(10);
    std::chrono::milliseconds loginDeadline = std::chrono::seconds(40);    // four steps
    std::chrono::milliseconds silenceDeadline = std::chrono::seconds(90);  // three of the client's heartbeats
    // New guest accounts that one peer address may make in a window of time.
    int newGuestsPerAddress = 10;
    std::chrono::seconds newGuestWindow = std::chrono::hours(1);
    // A player's progress record; the game's own stays far below it.
    std::size_t maxProgressBytes = 64 << 10;
    std::function<TimePoint()> calendar = std::chrono::system_clock::now;
    std::function<void(std::string_view)> log = [](std::string_view) {};
};

// Where clients find the service.
struct Endpoint {
    std::string host;
    int port = 0;
};

}  // namespace qb::service
