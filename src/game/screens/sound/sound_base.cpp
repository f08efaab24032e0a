/*
 * Plays effect clips through the audio source on its own object. The static shorthands take a
 * pointer to a clip member, resolve it on the instance and hand the clip to an instance method,
 * and each of these ends in PlayOneShot. The first copy created becomes the instance.
 * PlayLimitSound remembers recent clips in `clipsPlaying` to drop repeats.
 */
#include "game/screens/sound/sound_base.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/resources/fields.h"

#include <algorithm>

namespace qb {

void SoundBase::Play(AudioClip SoundBase::*role) {
    // The role names a member, not a clip, so a caller needs no instance; it is resolved only
    // after the test for one.
    if (Instance) Instance->PlayOneShot((*Instance).*role);
}

void SoundBase::Play(Clips SoundBase::*role, int entry) {
    // at() throws on an entry past the end of the list, an empty list included.
    if (Instance) Instance->PlayOneShot(((*Instance).*role).at(entry));
}

void SoundBase::PlayLimited(AudioClip SoundBase::*role) {
    if (Instance) Instance->PlayLimitSound((*Instance).*role);
}

void SoundBase::PlayRandom(Clips SoundBase::*role) {
    if (Instance) Instance->PlaySoundsRandom((*Instance).*role);
}

void SoundBase::Describe(Fields& fields) {
    fields("click", click);
    fields("swish", swish);
    fields("drop", drop);
    fields("alert", alert);
    fields("timeOut", timeOut);
    fields("star", star);
    fields("gameOver", gameOver);
    fields("cash", cash);
    fields("destroy", destroy);
    fields("boostBomb", boostBomb);
    fields("boostColorReplace", boostColorReplace);
    fields("explosion", explosion);
    fields("explosion2", explosion2);
    fields("getStarIngr", getStarIngr);
    fields("strippedExplosion", strippedExplosion);
    fields("complete", complete);
    fields("block_destroy", block_destroy);
    fields("wrongMatch", wrongMatch);
    fields("noMatch", noMatch);
    fields("appearStipedColorBomb", appearStipedColorBomb);
    fields("appearPackage", appearPackage);
    fields("destroyPackage", destroyPackage);
    fields("colorBombExpl", colorBombExpl);
}

void SoundBase::OnCreate() {
    _audioSource = GetComponent<AudioSource>();
    if (Instance) {
        // A later copy removes itself and leaves `Instance` pointing at the first.
        Object().Destroy();
        return;
    }
    Instance = this;

    const Ref<Camera> camera = Camera::Main();
    // An object that already has a parent stays where it is; a loose one is hung on the main
    // camera, at its origin.
    if (!camera || Object().Parent()) return;
    Object().SetParent(&camera->Object());
    Object().SetLocalPosition({0, 0});
}

void SoundBase::OnFirstFrame() {
    audioMixer.SetFloat("SoundVolume", Settings().GetInt("Sound"));
}

void SoundBase::PlayOneShot(const AudioClip& clip) {
    _audioSource->PlayOneShot(clip);
}

void SoundBase::PlayLimitSound(const AudioClip& clip) {
    constexpr float kBlockSeconds = 0.2f;
    // A skipped request does not extend the block: of requests at 0, 0.1 and 0.25 s, the first and
    // third sound.
    if (std::ranges::count(clipsPlaying, clip) > 0) return;
    clipsPlaying.push_back(clip);
    PlayOneShot(clip);
    // Each entry waits equally long, so entries expire in the order they were added and the front
    // is the one due. Waits that differed by clip would remove the wrong entry.
    CallAfter(kBlockSeconds, [this] { clipsPlaying.pop_front(); });
}

void SoundBase::PlaySoundsRandom(const Clips& clips) {
    if (!clips.empty()) PlayOneShot(CosmeticRandom().Pick(clips));
}

}  // namespace qb
