#pragma once

#include <cstdint>
#include <span>

namespace qb::platform {

// Amplifies a stereo stream, but turns it down for a moment wherever it would clip.
class Limiter {
public:
    explicit Limiter(float fullGain) : fullGain(fullGain), gain(fullGain) {}

    void Process(std::span<int16_t> interleaved);

private:
    float fullGain;
    float gain;
};

}  // namespace qb::platform
