#pragma once

#include "engine/services/audio_device.h"
#include "platform/audio/limiter.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace qb::platform {

// Plays `<bakedFolder>/<clip>.wav` on SDL2_mixer: effects are loaded at first use, music is streamed.
// Without an audio device it stays silent.
class SdlAudio final : public AudioDevice {
public:
    explicit SdlAudio(std::filesystem::path bakedFolder);
    ~SdlAudio() override;

    void PlayOneShot(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetGain(AudioBus bus, float gain) override;

private:
    struct Effect {
        std::shared_ptr<Mix_Chunk> chunk;  // null when the file could not be loaded
        std::chrono::steady_clock::time_point lastStart;
    };
    struct Stream;

    std::string FileOf(std::string_view clip) const;
    Effect& LoadEffect(std::string_view clip);

    std::filesystem::path bakedFolder;
    bool isOpen = false;
    Limiter limiter;  // used by the audio thread
    std::map<std::string, Effect, std::less<>> effects;
    std::vector<float> channelVolumes;
    float soundGain = 1;
    std::unique_ptr<Stream> music;
};

}  // namespace qb::platform
