#pragma once

#include <string_view>

namespace qb {

enum class AudioBus { Sound, Music };

// Plays baked clips, named by their resource paths. Game code uses it through engine/audio.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Plays overlap. `volume` runs from 0 to 1.
    virtual void PlayOneShot(std::string_view clip, float volume) = 0;

    // There is one music stream: a new track replaces the one that plays.
    virtual void PlayMusic(std::string_view clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;

    // `gain` is a factor on the amplitude; it also applies to what is already playing.
    virtual void SetGain(AudioBus bus, float gain) = 0;
};

}  // namespace qb
