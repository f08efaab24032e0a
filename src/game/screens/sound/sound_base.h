#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

#include <deque>

namespace qb {

class AudioSource;

// The game's effect clips by role, and the one source that plays them.
class SoundBase : public Component {
public:
    using Clips = std::vector<AudioClip>;

    static inline Ref<SoundBase> Instance;

    // Shorthands that play a role on the instance, and nothing in a scene without one:
    // `SoundBase::Play(&SoundBase::click)`.
    static void Play(AudioClip SoundBase::*role);
    static void Play(Clips SoundBase::*role, int entry);
    static void PlayLimited(AudioClip SoundBase::*role);
    static void PlayRandom(Clips SoundBase::*role);

    void Describe(Fields& fields) override;

    void PlayOneShot(const AudioClip& clip);
    // For clips that would pile up: skips one that it played within the last 0.2 s of game time.
    void PlayLimitSound(const AudioClip& clip);
    void PlaySoundsRandom(const Clips& clips);

    AudioClip click;
    Clips swish;
    Clips drop;
    AudioClip alert;
    AudioClip timeOut;
    Clips star;
    Clips gameOver;
    AudioClip cash;
    Clips destroy;
    AudioClip boostBomb;
    AudioClip boostColorReplace;
    AudioClip explosion;
    AudioClip explosion2;
    AudioClip getStarIngr;
    AudioClip strippedExplosion;
    Clips complete;
    AudioClip block_destroy;
    AudioClip wrongMatch;
    AudioClip noMatch;
    AudioClip appearStipedColorBomb;
    AudioClip appearPackage;
    AudioClip destroyPackage;
    AudioClip colorBombExpl;

    AudioMixer& audioMixer = AudioMixer::Shared();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<AudioSource> _audioSource;
    std::deque<AudioClip> clipsPlaying;  // oldest first
};

}  // namespace qb
