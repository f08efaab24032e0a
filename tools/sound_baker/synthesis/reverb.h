#pragma once

#include "sound_baker/synthesis/stereo.h"

namespace qb::sound {

// A soft room: all-pass diffusers into a network of damped delay lines that feed each other.
class Reverb {
public:
    // `seconds` is the time in which it falls by 60 dB.
    explicit Reverb(float seconds);

    // Returns the reflections alone.
    Frame Process(Frame input);

private:
    class Delay {
    public:
        explicit Delay(size_t frames) : samples(frames) {}

        float Oldest() const { return samples[position]; }
        void Push(float sample) {
            samples[position] = sample;
            if (++position == samples.size()) position = 0;
        }

    private:
        std::vector<float> samples;
        size_t position = 0;
    };

    struct Line {
        Delay delay;
        float gain;
        float damped = 0;
    };

    float Diffuse(float sample);

    float rumble = 0;
    std::vector<Delay> diffusers;
    std::vector<Line> lines;
};

}  // namespace qb::sound
