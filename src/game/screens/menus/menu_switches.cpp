/*
 * Drives the sound, music and haptic switches. The active flag of a switch's "off" marker is the
 * state that a press reads and reverses. Sound and music presses set a mixer volume and store it,
 * a haptic press stores a flag, and the Show methods set the switches from the stored values.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"
#include "engine/ui/graphics/image.h"
#include "game/screens/economy/economy_keys.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/animation_event_manager.h"
#include "game/screens/sound/music_base.h"
#include "game/screens/sound/sound_base.h"

namespace qb {

using namespace economy_keys;

namespace {

// Decibels.
constexpr int kAudible = 1;
constexpr int kSilent = -80;

// A switch shows either its marker or the picture of the marker's parent.
void ShowSwitch(SceneObject& off, bool on) {
    off.SetActive(!on);
    off.Parent()->GetComponent<Image>()->SetEnabled(on);
}

// Returns whether the switch is now on.
bool Flip(SceneObject& off) {
    // The marker is active while the switch is off, so its state before the press is the switch's
    // new one.
    const bool on = off.ActiveSelf();
    ShowSwitch(off, on);
    return on;
}

// What is stored is what the mixer took.
void FlipVolume(SceneObject& off, AudioMixer& mixer, const std::string& parameter, std::string_view key) {
    mixer.SetFloat(parameter, Flip(off) ? kAudible : kSilent);
    Settings().SetInt(key, static_cast<int>(mixer.GetFloat(parameter)));
    Settings().Save();
}

}  // namespace

void AnimationEventManager::ShowAudioSwitches(const SceneObject& holder) {
    // Only a stored volume above zero shows as on, so the audible level must stay positive: 0
    // decibels would read as off.
    ShowSwitch(holder.Get("Sound/Sound/SoundOff"), Settings().GetInt(kSound) > 0);
    ShowSwitch(holder.Get("Music/Music/MusicOff"), Settings().GetInt(kMusic) > 0);
}

void AnimationEventManager::ShowHapticSwitch(const SceneObject& holder) {
    // The stored value means "off", the reverse of the volumes: 0 shows the switch on, 1 shows it
    // off.
    ShowSwitch(holder.Get("Haptic/Haptic/HapticOff"), Settings().GetInt(kHaptic) < 1);
}

void AnimationEventManager::SoundOff(Ref<SceneObject> off) {
    // Without a SoundBase the shared mixer takes the change, so the choice is still applied and
    // stored.
    FlipVolume(*off, SoundBase::Instance ? SoundBase::Instance->audioMixer : AudioMixer::Shared(),
               "SoundVolume", kSound);
}

void AnimationEventManager::MusicOff(Ref<SceneObject> off) {
    FlipVolume(*off, MusicBase::Instance ? MusicBase::Instance->audioMixer : AudioMixer::Shared(),
               "MusicVolume", kMusic);
}

void AnimationEventManager::HapticOff(Ref<SceneObject> off) {
    InitScript::Instance->hapticOff = Flip(*off) ? 0 : 1;
    Settings().SetInt(kHaptic, InitScript::Instance->hapticOff);
    Settings().Save();
}

}  // namespace qb
