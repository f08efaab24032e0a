#include "game/screens/sound/music_base.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "game/flow/level_manager.h"

namespace qb {
namespace {

constexpr int kMapTrack = 0;
constexpr std::array kLevelTracks{1, 2};

}  // namespace

void MusicBase::Describe(Fields& fields) {
    fields("music", music);
    fields("playAtOnce", playAtOnce);
}

void MusicBase::OnCreate() {
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;
    Object().KeepAcrossLoads();
    audioSource = GetComponent<AudioSource>();
    audioSource->loop = true;
}

void MusicBase::OnEnable() {
    // A later copy lives to the end of the frame, and must not take the music with it.
    if (Instance.Get() != this) return;
    Listen(LevelManager::OnMapState, &MusicBase::OnMapState);
    Listen(LevelManager::OnEnterGame, &MusicBase::OnGameState);
}

void MusicBase::OnFirstFrame() {
    audioMixer.SetFloat("MusicVolume", Settings().GetInt("Music"));
    if (playAtOnce && Instance.Get() == this) OnMapState();
}

void MusicBase::OnMapState() {
    KeepPlaying(music.at(kMapTrack));
}

void MusicBase::OnGameState() {
    // A level track already set stays, so that consecutive levels keep it.
    const AudioClip& current = audioSource->Clip();
    KeepPlaying(current == music.at(kMapTrack) ? music.at(CosmeticRandom().Pick(kLevelTracks)) : current);
}

void MusicBase::KeepPlaying(const AudioClip& track) {
    audioSource->SetClip(track);
    if (!audioSource->IsPlaying()) audioSource->Play();
}

}  // namespace qb
