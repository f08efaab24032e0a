#include "game/screens/economy/init_script.h"

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/services/device.h"
#include "game/board/level/crossscene_data.h"
#include "game/board/level/loading_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/progress_keys.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/sound/sound_base.h"
#include "protocol/link/shell_link.h"

namespace qb {
namespace {

constexpr std::string_view kLaunchedKey = "Lauched";
constexpr std::string_view kLifesKey = "Lifes";
constexpr std::string_view kGemsKey = "Gems";
constexpr int kLaunchedMark = 2;
constexpr int kFrameRate = 60;

void Store(std::string_view key, int value) {
    Settings().SetInt(key, value);
    Settings().Save();
}

}  // namespace

void InitScript::Describe(Fields& fields) {
    fields("CapOfLife", CapOfLife);
    fields("FirstGems", FirstGems);
    fields("losingLifeEveryGame", losingLifeEveryGame);
}

void InitScript::OnCreate() {
    RunSettings& run = Engine::Current().services.device.runSettings;
    run.targetFrameRate = kFrameRate;
    run.runInBackground = true;
    Instance = this;

    if (Settings().GetInt(kLaunchedKey) != kLaunchedMark) WriteFirstStart();
    DateOfExit = Settings().GetString("DateOfExit");
    hapticOff = Settings().GetInt("Haptic");
    Gems = Settings().GetInt(kGemsKey);
    lifes = Settings().GetInt(kLifesKey);
    if (CrosssceneData::totalLevels == 0) CrosssceneData::totalLevels = LoadingManager::GetLastLevelNum();
}

void InitScript::OnEnable() {}
void InitScript::OnFirstFrame() {}
void InitScript::OnPause(bool) {}
void InitScript::OnQuit() {}
void InitScript::OnDisable() {}
void InitScript::CheckFreeAds() {}

void InitScript::WriteFirstStart() {
    // The login has run by now: without its keys the next start would be a new player.
    std::vector<std::string_view> kept = shell_keys::All();
    kept.insert(kept.end(), {"UserID", "npa"});
    SettingsStore& settings = Settings();
    settings.DeleteAllExcept(kept);
    settings.SetInt(kLifesKey, CapOfLife);
    settings.SetInt(kGemsKey, FirstGems);
    settings.SetInt("Music", 1);
    settings.SetInt("Sound", 1);
    settings.SetInt("CanLookVideoGem", 1);
    Store(kLaunchedKey, kLaunchedMark);
}

void InitScript::OpenMenuPlay(int num) {
    Store(progress_keys::kOpenLevel, num);
    CrosssceneData::openNextLevel = false;
    LevelManager::THIS->MenuPlayEvent();
    if (!LevelManager::THIS->LoadLevel()) return;
    openLevel = num;
    MenuReference::Show(MenuReference::THIS->MenuPlay);
}

void InitScript::SetLifes(int count) {
    lifes = count;
    Store(kLifesKey, lifes);
}

void InitScript::AddLife(int count) {
    SetLifes(std::min(lifes + count, CapOfLife));
}

void InitScript::SpendLife(int count) {
    if (lifes > 0) SetLifes(lifes - count);
}

int InitScript::GetLife() {
    if (lifes > CapOfLife) SetLifes(CapOfLife);
    return lifes;
}

void InitScript::RestoreLifes() {
    SetLifes(CapOfLife);
}

void InitScript::SetGems(int count) {
    Gems = count;
    Store(kGemsKey, Gems);
}

void InitScript::AddGems(int count) {
    SetGems(Gems + count);
}

void InitScript::SpendGems(int count) {
    SoundBase::Play(&SoundBase::cash);
    SetGems(Gems - count);
}

void InitScript::ShowGemsReward(int amount) {
    MenuReference::Show(MenuReference::THIS->Reward);
    AddGems(amount);
}

int InitScript::BoostCount(BoostType boostType) {
    return Settings().GetInt(EnumName(boostType));
}

void InitScript::BuyBoost(BoostType boostType, int count) {
    Store(EnumName(boostType), BoostCount(boostType) + count);
}

void InitScript::SpendBoost(BoostType boostType) {
    Store(EnumName(boostType), BoostCount(boostType) - 1);
}

}  // namespace qb
