#include "sound_baker/synthesis/reverb.h"

namespace qb::sound {
namespace {

// Primes, so that no two echoes keep coinciding.
constexpr size_t kDiffuserFrames[] = {131, 197, 353, 523};
constexpr size_t kLineFrames[] = {887, 1051, 1237, 1429, 1613, 1831, 2029, 2269, 2477, 2713, 2939, 3187};

constexpr float kDiffusion = 0.62f;
constexpr float kRumbleFollow = 0.03f;  // one pole near 200 Hz: bass in the room only muddies it
constexpr float kDampingFollow = 0.6f;  // one pole near 6 kHz
constexpr float kInputGain = 0.35f;

}  // namespace

Reverb::Reverb(float seconds) {
    for (const size_t frames : kDiffuserFrames) diffusers.emplace_back(frames);
    for (const size_t frames : kLineFrames) {
        lines.push_back({Delay(frames), GainOf(-60.0 * frames / FramesIn(seconds))});
    }
}

float Reverb::Diffuse(float sample) {
    for (Delay& diffuser : diffusers) {
        const float delayed = diffuser.Oldest();
        const float fed = sample + kDiffusion * delayed;
        diffuser.Push(fed);
        sample = delayed - kDiffusion * fed;
    }
    return sample;
}

Frame Reverb::Process(Frame input) {
    const float mono = (input.left + input.right) / 2;
    rumble += (mono - rumble) * kRumbleFollow;
    const float diffused = Diffuse(mono - rumble) * kInputGain;

    Frame output;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        line.damped += (line.delay.Oldest() * line.gain - line.damped) * kDampingFollow;
        (i % 2 == 0 ? output.left : output.right) += line.damped;
    }

    // A Householder reflection spreads each line over all the others without changing the energy.
    const float reflection = (output.left + output.right) * 2 / lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        const float fed = i % 4 < 2 ? diffused : -diffused;
        lines[i].delay.Push(lines[(i + 1) % lines.size()].damped - reflection + fed);
    }
    return output;
}

}  // namespace qb::sound
