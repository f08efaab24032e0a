#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace qb::service {

// Lines that a peer can cause. A burst goes through; past it, one line an interval, telling how many were
// left out, so that no peer can fill the disk through the log.
class LogBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit LogBudget(std::function<void(std::string_view)> log) : log(std::move(log)) {}

    void Write(std::string_view line, Clock::time_point now = Clock::now());

private:
    static constexpr int kBurst = 20;
    static constexpr std::chrono::seconds kInterval{10};

    std::function<void(std::string_view)> log;
    int left = kBurst;
    Clock::time_point refilled{};
    long leftOut = 0;
};

}  // namespace qb::service
