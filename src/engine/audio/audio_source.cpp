/*
 * Plays effects and music on the engine's audio device. The sources share `streaming`, which tells
 * whose music is on, and Stop and IsPlaying go by it.
 */
#include "engine/audio/audio_source.h"

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/services/audio_device.h"

namespace qb {
namespace {

AudioDevice& Output() {
    return Engine::Current().services.audio;
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
}

void AudioSource::PlayOneShot(const AudioClip& effect) const {
    if (effect) Output().PlayOneShot(effect.path, volume);
}

void AudioSource::SetClip(const AudioClip& newClip) {
    // Setting the same clip again lets its music play on.
    if (newClip == clip) return;
    Stop();
    clip = newClip;
}

void AudioSource::Play() {
    if (!clip) return;
    streaming = this;
    Output().PlayMusic(clip.path, loop);
}

void AudioSource::Stop() {
    if (IsPlaying()) Output().StopMusic();
}

bool AudioSource::IsPlaying() const {
    // Another source's Play makes this false, so that stopping or disabling this source leaves the
    // other's music alone.
    return streaming.Get() == this && Output().IsMusicPlaying();
}

}  // namespace qb
