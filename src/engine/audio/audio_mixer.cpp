/*
 * Keeps the level of each bus in decibels and passes the device the linear gain that it amounts
 * to.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/engine.h"
#include "engine/services/audio_device.h"

#include <cmath>
#include <stdexcept>

namespace qb {
namespace {

AudioBus BusOf(std::string_view parameter) {
    if (parameter == "SoundVolume") return AudioBus::Sound;
    if (parameter == "MusicVolume") return AudioBus::Music;
    throw std::invalid_argument("the mixer has no parameter \"" + std::string(parameter) + "\"");
}

}  // namespace

AudioMixer& AudioMixer::Shared() {
    return Engine::Local<AudioMixer>();
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const AudioBus bus = BusOf(parameter);
    // Stored as given, so GetFloat returns the same number even below kSilent. An unknown
    // parameter has thrown before this and changes nothing.
    levels[static_cast<size_t>(bus)] = decibels;
    // -20 becomes a gain of 0.1; -80 becomes exactly 0 instead of 0.0001.
    Engine::Current().services.audio.SetGain(bus, decibels <= kSilent ? 0 : std::pow(10.0f, decibels / 20));
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    return levels[static_cast<size_t>(BusOf(parameter))];
}

}  // namespace qb
