/*
 * Renders a piece part by part, sets the balance between the parts, adds a shared reverb and
 * scales the sum to the loudness asked for. Each part's stem goes into the dry mix and, scaled by
 * its reverb amount, into the send that feeds Reflections. Loops keep their length and wrap
 * around, while effects grow as needed and get their tail trimmed.
 */
#include "sound_baker/synthesis/mixdown.h"

#include "sound_baker/synthesis/loudness.h"
#include "sound_baker/synthesis/reverb.h"
#include "sound_baker/synthesis/voice.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace qb::sound {
namespace {

constexpr double kCeiling = -2;  // dB; leaves room for the mixer's +1 dB
constexpr double kTailBelowPeak = -54;
constexpr double kTailFadeSeconds = 0.03;

// A level of -20 for a stem measured at -26 gives 6 dB, a factor of about 2. The amplitude is
// tested too, because the bias in Ear gives even all-zero audio a tiny, finite peak loudness.
float GainToReach(double loudness, const Stereo& audio, bool loops) {
    const double measured = loops ? AverageLoudness(audio) : PeakLoudness(audio);
    if (PeakAmplitude(audio) == 0 || !std::isfinite(measured)) throw std::runtime_error("a part is silent");
    return GainOf(loudness - measured);
}

// `loopFrames` is 0 for an effect.
Stereo RenderPart(const Part& part, size_t loopFrames, std::minstd_rand& random) {
    // Maps pan from -1..1 to a quarter circle, so the squares of both gains add up to 1. Pan 0
    // gives 0.707 on each side, and -1 gives the left alone.
    const float angle = (part.pan + 1) * std::numbers::pi_v<float> / 4;
    const Frame pan{std::cos(angle), std::sin(angle)};
    Stereo stem(loopFrames);
    for (const Note& note : part.notes) {
        for (const Layer& layer : part.instrument) {
            const Stereo voice = RenderVoice(layer, note, random);
            size_t position = FramesIn(note.start);
            if (loopFrames == 0) stem.resize(std::max(stem.size(), position + voice.size()));
            for (const Frame& frame : voice) {
                // In a loop of 1000 frames, a voice at 990 fills the last 10 and goes on at 0. A
                // voice longer than the loop comes round again and adds to itself. An effect's
                // stem was already made long enough.
                if (position >= stem.size()) position -= stem.size();
                stem[position++] += {frame.left * pan.left, frame.right * pan.right};
            }
        }
    }
    return stem;
}

void AddInto(Stereo& mix, const Stereo& stem, float gain) {
    mix.resize(std::max(mix.size(), stem.size()));
    for (size_t i = 0; i < stem.size(); ++i) mix[i] += stem[i] * gain;
}

Stereo Reflections(Stereo send, float room, bool loops) {
    Reverb reverb(room);
    if (loops) {
        // The room starts out as the end of the loop leaves it.
        const size_t lead = std::min(send.size(), FramesIn(2 * room));
        // These outputs are dropped, as only the state they leave in the reverb matters. Twice the
        // room's time is a fall of 120 dB, so anything earlier has faded.
        for (size_t i = send.size() - lead; i < send.size(); ++i) reverb.Process(send[i]);
    } else {
        // The added silence lets the reverb ring out by 60 dB after the last sound.
        send.resize(send.size() + FramesIn(room));
    }
    for (Frame& frame : send) frame = reverb.Process(frame);
    return send;
}

// Needs audio that is not silent, which GainToReach has ensured for the mix. The loudest frame is
// above the threshold, so the loop stops there at the latest.
void TrimTail(Stereo& audio) {
    const float inaudible = PeakAmplitude(audio) * GainOf(kTailBelowPeak);
    while (audio.back().Peak() < inaudible) audio.pop_back();

    const size_t fadeFrames = std::min(audio.size(), FramesIn(kTailFadeSeconds));
    for (size_t i = 0; i < fadeFrames; ++i) {
        // Counts from the end, so the very last frame becomes 0.
        Frame& frame = audio[audio.size() - 1 - i];
        frame = frame * (static_cast<float>(i) / fadeFrames);
    }
}

}  // namespace

Stereo MixDown(const Piece& piece) {
    const bool loops = piece.loopLength > 0;
    // The default seed makes the noise the same on every run. All parts draw from this one
    // generator, so reordering them can change how they sound.
    std::minstd_rand random;
    Stereo mix, send;
    for (const Part& part : piece.parts) {
        const Stereo stem = RenderPart(part, FramesIn(piece.loopLength), random);
        const float gain = GainToReach(part.level, stem, loops);
        AddInto(mix, stem, gain);
        AddInto(send, stem, gain * part.reverb);
    }
    AddInto(mix, Reflections(std::move(send), piece.room, loops), 1);

    // Measured afresh, since overlapping parts and the reverb have changed the loudness.
    const float gain = GainToReach(piece.loudness, mix, loops);
    for (Frame& frame : mix) frame = frame * gain;
    if (!loops) TrimTail(mix);

    // A peak of 1.0 is 0 dB, 2 above the ceiling, so the message asks for 2.0 less.
    const double excess = 20 * std::log10(PeakAmplitude(mix)) - kCeiling;
    if (excess > 0)
        throw std::runtime_error(fmt::format("it would clip; lower its loudness by {:.1f}", excess));
    return mix;
}

}  // namespace qb::sound
