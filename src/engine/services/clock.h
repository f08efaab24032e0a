#pragma once

#include <chrono>

namespace qb {

// A calendar time counted from 1970-01-01 00:00:00.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

// The device's clock and calendar. Game time is the engine's.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    // What the device's time zone adds to UTC.
    virtual std::chrono::seconds LocalOffset() const = 0;
    // Real time since the clock was made; setting the calendar does not move it.
    virtual std::chrono::microseconds Uptime() const = 0;

    // The wall-clock reading, counted as if it were UTC.
    DateTime LocalNow() const { return UtcNow() + LocalOffset(); }
};

}  // namespace qb
