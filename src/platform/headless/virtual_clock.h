/*
 * Holds a wall clock and an uptime that `Advance` moves together.
 */
#pragma once

#include "engine/services/clock.h"

namespace qb::platform {

// Moves only when told to.
class VirtualClock final : public Clock {
public:
    DateTime UtcNow() const override { return utcNow; }
    std::chrono::seconds LocalOffset() const override { return localOffset; }
    std::chrono::microseconds Uptime() const override { return uptime; }

    void Advance(std::chrono::duration<double> time) {
        // Rounded once for both, so that they never drift apart: 0.0000016 s adds 2 microseconds
        // to each.
        const auto step = std::chrono::round<std::chrono::microseconds>(time);
        utcNow += step;
        uptime += step;
    }

    // Setting this directly changes the date but leaves the uptime, and so any deadline based on
    // it, alone.
    DateTime utcNow = std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + std::chrono::hours(12);
    std::chrono::seconds localOffset{0};

private:
    std::chrono::microseconds uptime{0};
};

}  // namespace qb::platform
