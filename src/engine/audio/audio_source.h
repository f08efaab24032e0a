#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace qb {

// Plays one-shots at the mixer's sound level, and its own clip as the music.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    // Plays overlap. No clip, no sound.
    void PlayOneShot(const AudioClip& effect) const;

    const AudioClip& Clip() const { return clip; }
    // Another clip stops the one that plays.
    void SetClip(const AudioClip& newClip);
    // There is one music stream, so this takes it from any other source.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float volume = 1;  // of the one-shots
    bool loop = false;

private:
    void OnDisable() override { Stop(); }

    static inline Ref<AudioSource> streaming;
    AudioClip clip;
};

}  // namespace qb
