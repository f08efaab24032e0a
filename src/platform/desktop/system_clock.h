/*
 * Gives the time from the system's clocks, with uptime counted from the moment this object was
 * created.
 */
#pragma once

#include "engine/services/clock.h"

namespace qb::platform {

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    std::chrono::seconds LocalOffset() const override;
    std::chrono::microseconds Uptime() const override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace qb::platform
