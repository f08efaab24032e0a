/*
 * Measures audio by weighting each channel with a pair of filters, adding up the power of both and
 * averaging it over overlapping blocks. PeakLoudness takes the strongest block, while
 * AverageLoudness drops quiet blocks in two passes before it averages. PeakAmplitude looks at the
 * plain samples instead.
 */
#include "sound_baker/synthesis/loudness.h"

#include <algorithm>
#include <numeric>

namespace qb::sound {
namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double state1 = 0, state2 = 0;

    // state1 has to be updated first, because it needs state2 from the previous sample.
    double Process(double input) {
        const double output = b0 * input + state1;
        state1 = b1 * input - a1 * output + state2;
        state2 = b2 * input - a2 * output;
        return output;
    }
};

// The standard's K-weighting at 44.1 kHz.
struct Ear {
    static_assert(kSampleRate == 44100);
    Biquad shelf{1.53084123, -2.65097999, 1.16907908, -1.66365511, 0.71259543};
    Biquad highPass{1, -2, 1, -1.98916967, 0.98919904};

    double Power(float sample) {
        // Keeps the filters out of the slow denormal range during silence.
        constexpr double kBias = 1e-12;
        const double weighted = highPass.Process(shelf.Process(sample + kBias));
        return weighted * weighted;
    }
};

// The mean power of each 0.4 s, one every 0.1 s.
std::vector<double> BlockPowers(const Stereo& audio) {
    constexpr size_t kHopFrames = kSampleRate / 10;
    constexpr size_t kHopsPerBlock = 4;

    // The extra hops stay zero and guarantee at least one block, so the maximum in PeakLoudness
    // exists even for empty audio. 1000 frames give 0 + 4 hops and thus one block, averaged over
    // the full 17640 frames.
    std::vector<double> hops(audio.size() / kHopFrames + kHopsPerBlock);
    // The filters remember past samples, so each channel needs its own.
    Ear left, right;
    for (size_t i = 0; i < audio.size(); ++i) {
        hops[i / kHopFrames] += left.Power(audio[i].left) + right.Power(audio[i].right);
    }
    std::vector<double> blocks;
    for (auto hop = hops.begin(); hops.end() - hop >= std::ptrdiff_t{kHopsPerBlock}; ++hop) {
        blocks.push_back(std::accumulate(hop, hop + kHopsPerBlock, 0.0) / (kHopFrames * kHopsPerBlock));
    }
    return blocks;
}

double Mean(const std::vector<double>& powers) {
    return powers.empty() ? 0 : std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size();
}

// A power of 0 gives minus infinity, which GainToReach tests for.
double LufsOf(double power) {
    return -0.691 + 10 * std::log10(power);
}

}  // namespace

double PeakLoudness(const Stereo& audio) {
    return LufsOf(std::ranges::max(BlockPowers(audio)));
}

double AverageLoudness(const Stereo& audio) {
    constexpr double kSilence = -70;
    constexpr double kPauseBelowAverage = 10;
    std::vector<double> blocks = BlockPowers(audio);
    const auto dropBelow = [&blocks](double lufs) {
        std::erase_if(blocks, [lufs](double power) { return LufsOf(power) < lufs; });
    };
    dropBelow(kSilence);
    // The threshold comes from the blocks that survived the first pass, so long silence cannot
    // pull it down. If they average -20, those below -30 go.
    dropBelow(LufsOf(Mean(blocks)) - kPauseBelowAverage);
    return LufsOf(Mean(blocks));
}

float PeakAmplitude(const Stereo& audio) {
    float peak = 0;
    for (const Frame& frame : audio) peak = std::max(peak, frame.Peak());
    return peak;
}

}  // namespace qb::sound
