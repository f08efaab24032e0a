/*
 * Changes lives, gems and boost counts and writes them to the settings at once. Lives and gems
 * also have a copy in static members, filled by ReadBalances, while a boost count exists only in
 * the settings, under the name of its kind. AddGems and SpendGems report the change to the
 * currency manager too, when there is one.
 */
#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/screens/economy/economy_keys.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/map/map_progress.h"
#include "game/screens/online/network_manager.h"
#include "game/screens/sound/sound_base.h"
#include "game/screens/timers/lifes_add_counter.h"

namespace qb {

using namespace economy_keys;

namespace {

// Far above anything that can be earned, and far enough below the limit of an int that no sum overflows.
constexpr int kMostStored = 999'999'999;

void Store(std::string_view key, int value) {
    Settings().SetInt(key, value);
    Settings().Save();
}

int StoredCount(std::string_view key, int most) {
    // Keeps a damaged value in range: with a cap of 5, a stored -3 reads as 0 and a stored 7 as 5.
    return std::clamp(Settings().GetInt(key), 0, most);
}

}  // namespace

void InitScript::ReadBalances() {
    Gems = StoredCount(kGems, kMostStored);
    lifes = StoredCount(kLifes, CapOfLife);
}

void InitScript::SetLifes(int count) {
    lifes = count;
    Store(kLifes, lifes);
}

void InitScript::AddLife(int count) {
    // Stops at the cap: with a cap of 5, adding 3 to 4 lives adds only 1.
    SetLifes(lifes + std::min(count, CapOfLife - lifes));
}

void InitScript::SpendLife(int count) {
    if (lifes > 0) SetLifes(lifes - count);
}

int InitScript::GetLife() {
    // Reading can write: a number above the cap is cut down and stored before it is returned.
    if (lifes > CapOfLife) SetLifes(CapOfLife);
    return lifes;
}

void InitScript::RestoreLifes() {
    SetLifes(CapOfLife);
    // With full lives there is no wait left over, so the counter starts afresh if the scene has
    // one.
    if (const auto timer = Scene::FindFirst<LIFESAddCounter>()) timer->ResetTimer();
}

// Does not tell the currency manager; callers that need that go through AddGems or SpendGems.
void InitScript::SetGems(int count) {
    Gems = count;
    Store(kGems, Gems);
}

void InitScript::AddGems(int count) {
    SetGems(Gems + count);
    if (NetworkManager::currencyManager) NetworkManager::currencyManager->IncBalance(count);
}

void InitScript::SpendGems(int count) {
    SoundBase::Play(&SoundBase::cash);
    SetGems(Gems - count);
    if (NetworkManager::currencyManager) NetworkManager::currencyManager->DecBalance(count);
}

void InitScript::PurchaseSucceded() {
    SoundBase::Play(&SoundBase::cash);
    // The waiting amount is cleared as it is taken, so a second call adds 0 and does not pay the
    // pack twice.
    AddGems(std::exchange(waitedPurchaseGems, 0));
}

int InitScript::BoostCount(BoostType boostType) {
    return StoredCount(EnumName(boostType), kMostStored);
}

void InitScript::BuyBoost(BoostType boostType, int count) {
    Store(EnumName(boostType), BoostCount(boostType) + count);
}

void InitScript::SpendBoost(BoostType boostType) {
    // At a count of 0 this stores -1, which BoostCount reads as 0 again, so a later pack of 3
    // still gives 3.
    Store(EnumName(boostType), BoostCount(boostType) - 1);
}

void InitScript::SaveLevelStarsCount(int level, int starsCount) {
    LogInfo("Stars count {} of level {} saved.", starsCount, level);
    Settings().SetInt(LevelStarsKey(level), starsCount);
}

}  // namespace qb
