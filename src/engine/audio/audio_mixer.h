#pragma once

#include <array>
#include <string_view>

namespace qb {

// The levels of the effects ("SoundVolume") and of the music ("MusicVolume"), in decibels.
class AudioMixer {
public:
    // This level and any below it are silent.
    static constexpr float kSilent = -80;

    // The one mixer that all sources play through.
    static AudioMixer& Shared();

    // Both throw on an unknown parameter.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

private:
    std::array<float, 2> levels{};  // by AudioBus
};

}  // namespace qb
