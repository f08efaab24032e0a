/*
 * Keeps what is asked of the audio in plain fields, so that a test can read back the clips played,
 * the current music and the gains.
 */
#pragma once

#include "engine/services/audio_device.h"

#include <string>
#include <vector>

namespace qb::platform {

class RecordingAudio final : public AudioDevice {
public:
    void PlayOneShot(std::string_view clip, float) override { oneShots.emplace_back(clip); }

    void PlayMusic(std::string_view clip, bool) override {
        // A repeat of the same clip leaves `music` unchanged, and only the count shows it.
        music = clip;
        ++musicStarts;
    }
    void StopMusic() override { music.clear(); }
    bool IsMusicPlaying() const override { return !music.empty(); }

    void SetGain(AudioBus bus, float gain) override {
        (bus == AudioBus::Sound ? soundGain : musicGain) = gain;
    }

    std::vector<std::string> oneShots;
    std::string music;  // empty when none plays
    int musicStarts = 0;
    float soundGain = 1;
    float musicGain = 1;
};

}  // namespace qb::platform
