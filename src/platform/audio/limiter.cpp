/*
 * Scales both channels of a frame by one gain, which drops at once at a peak, creeps back
 * afterwards and carries over between calls.
 */
#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace qb::platform {

void Limiter::Process(std::span<int16_t> interleaved) {
    constexpr float kCeiling = 31000;
    constexpr float kRecoveryPerFrame = 1.0f / 8000;  // about 0.2 s

    for (size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        const auto frame = interleaved.subspan(i, 2);
        const auto peak = static_cast<float>(std::max(std::abs(frame[0]), std::abs(frame[1])));
        gain += (fullGain - gain) * kRecoveryPerFrame;
        // At gain 3 a peak of 20000 would reach 60000, so the gain falls to 1.55.
        if (peak * gain > kCeiling) gain = kCeiling / peak;
        for (int16_t& sample : frame) sample = static_cast<int16_t>(sample * gain);
    }
}

}  // namespace qb::platform
