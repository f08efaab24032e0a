/*
 * Reads the wall clock for dates and a steady clock for uptime, which therefore does not jump when
 * the system's time is set.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace qb::platform {

DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: 7200 at UTC+2.
    return std::chrono::seconds(local.tm_gmtoff);
}

std::chrono::microseconds SystemClock::Uptime() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

}  // namespace qb::platform
