/*
 * Rations lines by a counter that starts at 20 and regains at most one per call, so 21 lines at
 * once log 20 and count one.
 */
#include "service/log_budget.h"

#include <fmt/core.h>

namespace qb::service {

void LogBudget::Write(std::string_view line, Clock::time_point now) {
    if (now - refilled >= kInterval) {
        refilled = now;
        left = left < kBurst ? left + 1 : kBurst;
    }
    if (left == 0) {
        ++leftOut;
        return;
    }
    --left;
    if (leftOut == 0) return log(line);
    log(fmt::format("{} ({} more such lines were left out)", line, leftOut));
    leftOut = 0;
}

}  // namespace qb::service
