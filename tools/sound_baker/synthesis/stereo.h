/*
 * Holds audio as stereo float frames at 44.1 kHz, and converts seconds to frames and decibels to
 * gains.
 */
#pragma once

#include <cmath>
#include <vector>

namespace qb::sound {

constexpr int kSampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;

    Frame& operator+=(Frame other) {
        left += other.left;
        right += other.right;
        return *this;
    }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    float Peak() const { return std::max(std::abs(left), std::abs(right)); }
};

using Stereo = std::vector<Frame>;

// Rounds to the nearest frame: 0.03 s gives 1323.
inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// The gain is for amplitudes, hence 20 and not 10: -20 dB gives 0.1.
inline float GainOf(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

}  // namespace qb::sound
