/*
 * Collects the reset functions of static variables and runs them in order of registration.
 */
#include "engine/base/reset_each_run.h"

#include <vector>

namespace qb {
namespace {

// A local static, so that it exists before the first registration during static initialisation.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ResetEachRun::Add(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetEachRun::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace qb
