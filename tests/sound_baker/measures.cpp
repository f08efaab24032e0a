/*
 * Computes how fast a sound starts, how much of its tonal power lies on the C major scale, and how
 * sharp a loop's seam is. The key measure sums the power at each semitone over windows spread
 * through the audio, then picks the semitones that stand out from their neighbours. The others
 * work on the frames directly.
 */
#include "sound_baker/measures.h"

#include <algorithm>
#include <numbers>
#include <span>
#include <string_view>
#include <utility>

namespace qb::sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Pitches count semitones with 69 at 440 Hz, so the range runs from about 262 Hz to 2637 Hz.
constexpr int kLowestPitch = 60;
constexpr int kHighestPitch = 100;

// Goertzel's single-frequency transform.
double PowerAt(const std::vector<double>& samples, int pitch) {
    // Twelve semitones double the frequency: pitch 81 gives 2 to the power 1, or 880 Hz.
    const double feedback = 2 * std::cos(kTwoPi * 440 * std::exp2((pitch - 69) / 12.0) / kSampleRate);
    double last = 0, beforeLast = 0;
    for (const double sample : samples)
        beforeLast = std::exchange(last, sample + feedback * last - beforeLast);
    return last * last + beforeLast * beforeLast - feedback * last * beforeLast;
}

// The power at each semitone, summed over windows spread through the audio.
std::vector<double> SemitonePowers(const Stereo& audio) {
    constexpr size_t kWindow = 8192;
    constexpr size_t kMostWindows = 48;
    // Indexed by pitch itself, so the entries below the lowest pitch stay zero.
    std::vector<double> powers(kHighestPitch + 1);
    std::vector<double> samples(kWindow);
    // Short audio gets windows that overlap by half, and long audio gets about 48: 960,000 frames
    // give a step of 20,000.
    for (size_t centre = 0; centre < audio.size();
         centre += std::max(kWindow / 2, audio.size() / kMostWindows)) {
        for (size_t i = 0; i < kWindow; ++i) {
            // Before the start of the audio this wraps round to a huge number, so the one
            // comparison below catches both ends and fills in zero.
            const size_t at = centre + i - kWindow / 2;
            samples[i] = at < audio.size() ? audio[at].left * (1 - std::cos(kTwoPi * i / kWindow)) : 0;
        }
        for (int pitch = kLowestPitch; pitch <= kHighestPitch; ++pitch)
            powers[pitch] += PowerAt(samples, pitch);
    }
    return powers;
}

}  // namespace

double AttackSeconds(const Stereo& audio) {
    const auto opening = std::span(audio).first(std::min(audio.size(), FramesIn(0.03)));
    // The audio must not be empty, since the maximum of nothing is undefined. The loudest frame
    // itself passes the test below, so the search finds one.
    const float half = std::ranges::max(opening, {}, &Frame::Peak).Peak() / 2;
    const auto reached = std::ranges::find_if(opening, [half](Frame frame) { return frame.Peak() >= half; });
    return static_cast<double>(reached - opening.begin()) / kSampleRate;
}

double ShareInKey(const Stereo& audio) {
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr double kToneOverNeighbours = 6;
    const std::vector<double> powers = SemitonePowers(audio);
    // Starts both sums, so with no tone found the share is 1, while a lone tone off the scale
    // gives about 0.0001.
    const double audible = std::ranges::max(powers) / 10'000;
    double inKey = audible, all = audible;
    // The two outermost pitches lack a neighbour within the range and are not judged.
    for (int pitch = kLowestPitch + 1; pitch < kHighestPitch; ++pitch) {
        // Powers of 1, 10 and 4 make the middle one a tone: it is at least six times the weaker
        // neighbour and not below the stronger. With 5, 10 and 4 it is skipped, as 10 is less than
        // 24.
        if (powers[pitch] < kToneOverNeighbours * std::min(powers[pitch - 1], powers[pitch + 1])) continue;
        if (powers[pitch] < std::max(powers[pitch - 1], powers[pitch + 1])) continue;
        all += powers[pitch];
        // Pitch 69 leaves 9, the A in the string; 70 leaves 10, a blank, and counts toward the
        // total alone.
        if (kScale[pitch % 12] != ' ') inKey += powers[pitch];
    }
    return inKey / all;
}

double SeamSharpness(const Stereo& loop) {
    // Offset -1 is the last frame and 0 the first. The loop must be longer than the reach, or the
    // sum would fall below zero and wrap.
    const auto at = [&loop](int offset) { return loop[(loop.size() + offset) % loop.size()]; };
    const auto reach = static_cast<int>(FramesIn(0.025));
    float across = 0, around = 0;
    for (int offset = -reach; offset < reach; ++offset) {
        // The bend is the previous frame minus twice this one plus the next: 1, 2, 3 gives 0 and
        // 1, 2, 6 gives 3.
        Frame bend = at(offset) * -2;
        bend += at(offset - 1);
        bend += at(offset + 1);
        // At offsets -1 and 0 the three frames lie on both sides of the seam; at the others they
        // lie on one side.
        float& sharpest = offset == -1 || offset == 0 ? across : around;
        sharpest = std::max(sharpest, bend.Peak());
    }
    // Below 1, the seam bends less than the sharpest spot near it.
    return across / around;
}

}  // namespace qb::sound
