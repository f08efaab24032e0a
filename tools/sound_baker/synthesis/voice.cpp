/*
 * Synthesises one layer of one note from decaying sine partials and filtered noise, shaped by an
 * attack and a release. Constructing a Voice fixes its length and its pitch in each frame; Render
 * then adds up the sources and applies the envelope. RenderVoice renders twice if there is chorus,
 * detuned down and up, and blends the results into two channels. The random generator belongs to
 * the caller and moves on with each noisy render.
 */
#include "sound_baker/synthesis/voice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numbers>

namespace qb::sound {
namespace {

using Mono = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr double kDecaysUntilSilent = 8;  // about -70 dB
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr float kHighestFrequency = 16000;

float FrequencyOf(float pitch) {
    constexpr float kA4Pitch = 69, kA4Frequency = 440;
    return kA4Frequency * std::exp2((pitch - kA4Pitch) / 12);
}

// A decay is the time to fall to 1/e, so 0.5 s lasts 4 s. Zero means that it never fades.
double Lifetime(double decay) {
    return decay > 0 ? decay * kDecaysUntilSilent : kForever;
}

// The factor to multiply by in each frame. Zero decay gives 1, which holds the level.
float FallPerFrame(double decay) {
    return decay > 0 ? static_cast<float>(std::exp(-1 / (decay * kSampleRate))) : 1;
}

// `phase` wraps once a cycle.
float Sine(uint32_t phase) {
    constexpr int kIndexBits = 14;  // the steps' error stays below -75 dB
    static const auto kTable = [] {
        std::array<float, 1 << kIndexBits> table;
        for (size_t i = 0; i < table.size(); ++i) table[i] = std::sin(2 * kPi * i / table.size());
        return table;
    }();
    // The top 14 bits pick the entry. A quarter cycle is 2^30, which shifts down to 4096 of 16384,
    // where the sine is 1.
    return kTable[phase >> (32 - kIndexBits)];
}

class Voice {
public:
    Voice(const Layer& layer, const Note& note) : layer(layer), note(note) {
        double ringing = layer.noise > 0 ? Lifetime(layer.noiseDecay) : 0;
        for (const Partial& partial : layer.partials) ringing = std::max(ringing, Lifetime(DecayOf(partial)));
        // Ends when the sources have died away or the release has, whichever is first. With 2 s of
        // ringing, a length of 0.5 s and a release of 0.1 s, that is 0.5 + 0.8 = 1.3 s.
        // ReadLayer's check on the release keeps one of the two finite. TracePitch fills this
        // vector, so the size must be set before.
        frequencies.resize(FramesIn(std::min(ringing, note.length + Lifetime(layer.release))));
        TracePitch();
    }

    Mono Render(float cents, std::minstd_rand& random) const {
        Mono samples(frequencies.size());
        for (const Partial& partial : layer.partials) AddPartial(samples, partial, std::exp2(cents / 1200));
        if (layer.noise > 0) AddNoise(samples, random);
        ApplyEnvelope(samples);
        return samples;
    }

private:
    // As on a bar or a string, the decay doubles with every two octaves down.
    double DecayOf(const Partial& partial) const {
        constexpr int kC5 = 72;
        // Decays are given for C5. At pitch 48, two octaves below, the exponent is 24 / 24 and the
        // decay doubles.
        return partial.decay * std::exp2((kC5 - note.pitch) / 24.0);
    }

    // In semitones. The bend starts in full and dies away, the glide grows until the note's length
    // is reached and then stays, and the vibrato deepens over its onset.
    float PitchAt(float time) const {
        constexpr float kVibratoOnset = 0.35f;
        const float bend = layer.bend * std::exp(-time / layer.bendTime);
        const float glide = layer.glide * std::min(1.0f, time / static_cast<float>(note.length));
        const float depth = layer.vibrato * std::min(1.0f, time / kVibratoOnset);
        return note.pitch + layer.transpose + bend + glide +
               depth * std::sin(2 * kPi * layer.vibratoRate * time);
    }

    void TracePitch() {
        constexpr size_t kFramesPerUpdate = 8;
        for (size_t i = 0; i < frequencies.size(); ++i) {
            const float time = static_cast<float>(i) / kSampleRate;
            // Holds the pitch for 8 frames, about 0.2 ms, to save most of the costly maths. Frame
            // 0 is computed, so there is always a previous one to copy.
            frequencies[i] = i % kFramesPerUpdate == 0 ? FrequencyOf(PitchAt(time)) : frequencies[i - 1];
        }
    }

    void AddPartial(Mono& samples, const Partial& partial, float detune) const {
        // Partials near half the sample rate could fold back as false tones. Pitch 93 is 1760 Hz,
        // so a ratio of 10 gives 17600 Hz and is left out. The test ignores bend, glide and
        // vibrato.
        if (FrequencyOf(note.pitch + layer.transpose) * partial.ratio > kHighestFrequency) return;
        // The minimum is taken as a double because a lifetime can be infinite, which has no
        // integer value.
        const auto count =
            static_cast<size_t>(std::min<double>(samples.size(), Lifetime(DecayOf(partial)) * kSampleRate));
        // A full cycle is 2^32, so the overflow of `phase` is the wrap. 440 Hz at ratio 1 advances
        // it by about 42.9 million a frame.
        const float phasePerHertz = partial.ratio * detune * 0x1p32f / kSampleRate;
        const float fall = FallPerFrame(DecayOf(partial));
        float amplitude = partial.amplitude;
        uint32_t phase = 0;
        for (size_t i = 0; i < count; ++i) {
            samples[i] += amplitude * Sine(phase);
            // Going through int64_t keeps a step beyond the range of uint32_t defined: it wraps,
            // too.
            phase += static_cast<uint32_t>(static_cast<int64_t>(frequencies[i] * phasePerHertz));
            amplitude *= fall;
        }
    }

    // Two state-variable band-passes in a row: one alone leaves too much hiss.
    void AddNoise(Mono& samples, std::minstd_rand& random) const {
        constexpr double kGrainDecay = 0.004;
        const auto uniform = [&random] {
            return static_cast<float>(random()) / static_cast<float>(random.max());
        };
        const float damping = 1 / layer.resonance;
        const float fall = FallPerFrame(layer.noiseDecay);
        const float grainFall = FallPerFrame(layer.grains > 0 ? kGrainDecay : 0);
        float amplitude = layer.noise;
        float grain = 1;
        float states[2][2] = {};
        for (size_t i = 0; i < samples.size(); ++i) {
            // Starts `grains` bursts a second on average, each falling within milliseconds. With 0
            // none starts, and grainFall is 1, so the noise is steady.
            grain = uniform() * kSampleRate < layer.grains ? 1 : grain * grainFall;
            // The limit keeps the tangent well away from its pole at half the sample rate.
            const float tuning = std::tan(kPi * std::min(frequencies[i], kHighestFrequency) / kSampleRate);
            // A narrower band lets less through; this keeps `noise` comparable to a partial's amplitude.
            float sample = (2 * uniform() - 1) * grain * std::sqrt(layer.resonance / tuning);
            for (auto& [bandState, lowState] : states) {
                const float band =
                    (bandState + tuning * (sample - lowState)) / (1 + tuning * (tuning + damping));
                bandState = 2 * band - bandState;
                lowState += 2 * tuning * band;
                // The band's gain at its centre is the resonance, so this brings it back to 1
                // before the next stage.
                sample = band * damping;
            }
            samples[i] += amplitude * sample;
            amplitude *= fall;
        }
    }

    void ApplyEnvelope(Mono& samples) const {
        // The rise is half a cosine wave, reaching 0.5 midway. With no attack the loop is skipped,
        // and with it the division by 0.
        const size_t attackFrames = FramesIn(layer.attack);
        for (size_t i = 0; i < std::min(attackFrames, samples.size()); ++i) {
            samples[i] *= (1 - std::cos(kPi * i / attackFrames)) / 2;
        }
        const float fall = FallPerFrame(layer.release);
        float gain = 1;
        // `gain` falls first and is then applied. Without a release it stays 1, and the sources'
        // own decays end the sound.
        for (size_t i = FramesIn(note.length); i < samples.size(); ++i) samples[i] *= gain *= fall;
    }

    // Only references, so the layer and the note must outlive the Voice.
    const Layer& layer;
    const Note& note;
    std::vector<float> frequencies;  // one a frame
};

}  // namespace

Stereo RenderVoice(const Layer& layer, const Note& note, std::minstd_rand& random) {
    const Voice voice(layer, note);
    const Mono flat = voice.Render(-layer.chorus / 2, random);
    // Both have the same length, set by the constructor. Without chorus, the copy makes both
    // channels equal and saves a render.
    const Mono sharp = layer.chorus > 0 ? voice.Render(layer.chorus / 2, random) : flat;

    // With some of each in both channels, the two beat gently against each other.
    constexpr float kBlend = 0.25f;
    Stereo frames(flat.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const float difference = (sharp[i] - flat[i]) * kBlend;
        // The left is 0.75 flat and 0.25 sharp, the right the reverse.
        frames[i] = Frame{flat[i] + difference, sharp[i] - difference} * note.velocity;
    }
    return frames;
}

}  // namespace qb::sound
