/*
 * Counts new accounts by address, starting a fresh count when the window has ended.
 */
#include "service/guest_quota.h"

namespace qb::service {

bool GuestQuota::Take(const std::string& address, TimePoint now) {
    // A time before the start also ends the window, so a clock set back locks nobody out.
    const auto isOver = [&](const Window& entry) { return now < entry.start || now >= entry.start + window; };
    if (windows.size() > kPruneAbove)
        std::erase_if(windows, [&](const auto& entry) { return isOver(entry.second); });

    Window& entry = windows[address];
    if (isOver(entry)) entry = {now, 0};
    if (entry.taken >= perWindow) return false;
    ++entry.taken;
    return true;
}

}  // namespace qb::service
