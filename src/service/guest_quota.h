#pragma once

#include <map>
#include <string>

#include "service/service_options.h"

namespace qb::service {

// How many new guest accounts each peer address may still make. The windows are fixed, one per address,
// starting with its first new account.
class GuestQuota {
public:
    GuestQuota(int perWindow, std::chrono::seconds window) : perWindow(perWindow), window(window) {}

    // False when `address` has made its share of accounts in this window.
    bool Take(const std::string& address, TimePoint now);

private:
    struct Window {
        TimePoint start;
        int taken = 0;
    };

    // Addresses are dropped when their window is over, so that many peers cannot fill the memory.
    static constexpr std::size_t kPruneAbove = 4096;

    int perWindow;
    std::chrono::seconds window;
    std::map<std::string, Window> windows;
};

}  // namespace qb::service
