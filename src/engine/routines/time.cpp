/*
 * Advances the clocks by one clamped frame, then hands out fixed steps until they catch up with
 * scaled time.
 */
#include "engine/routines/time.h"

#include <algorithm>

namespace qb {

Time::State Time::state;

void Time::BeginFrame(double realSeconds) {
    const double unscaled = std::clamp<double>(realSeconds, 0, kLongestFrame);
    ++state.frame;
    state.unscaledNow += unscaled;
    state.unscaledDelta = static_cast<float>(unscaled);
    state.now += unscaled * state.scale;
    state.delta = static_cast<float>(unscaled * state.scale);
}

bool Time::NextFixedStep() {
    constexpr double kExactStep = 0.02;
    // A first frame of 0.05 seconds gives steps ending at 0.02 and 0.04, then false.
    state.inFixedStep = state.fixedNow + kExactStep <= state.now + kTimeTolerance;
    if (state.inFixedStep) state.fixedNow += kExactStep;
    return state.inFixedStep;
}

}  // namespace qb
