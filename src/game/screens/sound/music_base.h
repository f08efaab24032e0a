#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace qb {

class AudioSource;

// Loops the map's track on the map and a level track in levels, and plays on across scene loads.
class MusicBase : public Component {
public:
    static inline Ref<MusicBase> Instance;

    void Describe(Fields& fields) override;

    void OnMapState();
    // Consecutive levels keep their track.
    void OnGameState();

    // The map's track, then the two level tracks.
    std::vector<AudioClip> music;
    // Starts the map's track without waiting for a map, as the title screen does.
    bool playAtOnce = false;
    AudioMixer& audioMixer = AudioMixer::Shared();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void KeepPlaying(const AudioClip& track);

    Ref<AudioSource> audioSource;
};

}  // namespace qb
