/*
 * Loads the player's economy when the holder is created, saves it on pause, quit and disable, and
 * opens the start menu for a level picked on the map. Timers and balances are read from the
 * settings into static members, and starting values replace the balances when the launch mark does
 * not match. SaveEconomy writes lives, timers and exit dates back, but only while the store still
 * has its launch mark.
 */
#include "game/screens/economy/init_script.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/services/device.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "game/board/level/crossscene_data.h"
#include "game/board/level/loading_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/progress_keys.h"
#include "game/screens/economy/economy_keys.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/online/server_time.h"
#include "game/screens/sound/sound_base.h"
#include "protocol/link/shell_link.h"

namespace qb {

using namespace economy_keys;

namespace {

// A store with a different mark is set up anew, so changing this number would reset the progress
// of existing players, apart from the kept keys.
constexpr int kLaunchedMark = 2;
constexpr int kFrameRate = 60;
constexpr float kRateInset = 5;

// A stored NaN or infinity is read as 0, since a countdown from either would not reach zero.
float StoredSeconds(std::string_view key) {
    const float seconds = Settings().GetFloat(key);
    return std::isfinite(seconds) ? seconds : 0;
}

}  // namespace

void InitScript::Describe(Fields& fields) {
    fields("CapOfLife", CapOfLife);
    fields("TotalTimeForRestLifeHours", TotalTimeForRestLifeHours);
    fields("TotalTimeForRestLifeMin", TotalTimeForRestLifeMin);
    fields("TotalTimeForRestLifeSec", TotalTimeForRestLifeSec);
    fields("FirstGems", FirstGems);
    fields("rewardedGems", rewardedGems);
    fields("losingLifeEveryGame", losingLifeEveryGame);
    fields("ShowRateEvery", ShowRateEvery);
    fields("RateURL", RateURL);
    fields("RateURLIOS", RateURLIOS);
    fields("DailyMenu", DailyMenu);
    fields("DailyBtn", DailyBtn);
    fields("FreeAds", FreeAds);
}

void InitScript::OnCreate() {
    RunSettings& run = Engine::Current().services.device.runSettings;
    run.targetFrameRate = kFrameRate;
    run.runInBackground = true;
    Instance = this;

    ReadTimers();
    hapticOff = Settings().GetInt(kHaptic);
    ReadBalances();
    // Comes after the timers and balances are read; the starting lives and gems overwrite what was
    // just loaded.
    if (Settings().GetInt(kLaunched) != kLaunchedMark) WriteFirstStart();
    // Looked up only while the total is 0, so a total that is already set is kept.
    if (CrosssceneData::totalLevels == 0) CrosssceneData::totalLevels = LoadingManager::GetLastLevelNum();
    CheckFreeAds();
    currentReward = RewardsType::NONE;
}

void InitScript::OnEnable() {
    Listen(LevelsMap::LevelSelected, [this](LevelReachedEventArgs args) { OnLevelClicked(args.Number); });
    Listen(LevelsMap::OnLevelReached, &InitScript::OnLevelReached);
    Listen(LocalizationManager::OnLanguageChanged, [this] { CheckFreeAds(); });
}

// The menu root wakes after the economy, so the popups that hang from it are set up here.
void InitScript::OnFirstFrame() {
    // Without a menu root there is no parent for the popup, and `rate` stays empty.
    if (!MenuReference::THIS) return;
    rate = Template::Load("Prefabs/Rate").Instantiate(&MenuReference::THIS->Object());
    rate->SetActive(false);
    rate->SetLocalPosition(kZero);
    rate->SetLocalScale(kOne);
    // Offsets of -5 and 5 around its centre.
    rate->GetComponent<RectTransform>()->SetSizeDelta(Vec2(2 * kRateInset));

    // Its creation step runs now, before it is first needed.
    MenuReference::THIS->Reward->SetActive(true);
    MenuReference::THIS->Reward->SetActive(false);
}

void InitScript::OnPause(bool paused) {
    // Only going into the pause saves; coming back writes nothing.
    if (paused) SaveEconomy(SpentTimers::Skip);
}

void InitScript::OnQuit() {
    SaveEconomy(SpentTimers::Skip);
}

void InitScript::OnDisable() {
    SaveEconomy(SpentTimers::Store);
}

void InitScript::ReadTimers() {
    RestLifeTimer = StoredSeconds(kRestLifeTimer);
    RestGemTimer = StoredSeconds(kRestGemTimer);
    DateOfExit = Settings().GetString(kDateOfExit);
    DateOfExitGem = Settings().GetString(kDateOfExitGem);
    canLookVideoGem = Settings().GetInt(kCanLookVideoGem);
}

void InitScript::WriteFirstStart() {
    // The login has run by now: without its keys the next start would be a new player.
    std::vector<std::string_view> kept = shell_keys::All();
    kept.insert(kept.end(), {"UserID", "npa"});
    SettingsStore& settings = Settings();
    settings.DeleteAllExcept(kept);
    // The balances in memory were read before the wipe, so each is set both here and in the store.
    lifes = CapOfLife;
    settings.SetInt(kLifes, lifes);
    Gems = FirstGems;
    settings.SetInt(kGems, Gems);
    settings.SetInt(kMusic, 1);
    settings.SetInt(kSound, 1);
    // Has to be written before the next call, whose save stores all of these values together.
    // Passing 1 there also leaves the gem timer alone, which only a 0 resets.
    settings.SetInt(kLaunched, kLaunchedMark);
    SetCanLookVideoGem(1);  // saves
}

// WriteFirstStart leaves this key in the store, so its absence later means that the store was
// emptied while the scene ran.
bool InitScript::StoreWasCleared() {
    return !Settings().HasKey(kLaunched);
}

void InitScript::SaveEconomy(SpentTimers spentTimers) {
    if (StoreWasCleared()) return;
    SettingsStore& settings = Settings();
    // Decides whether a timer that has run out is written. With a life timer of 0 and a gem timer
    // of 30, Skip writes only the 30 and leaves the stored life timer as it was, while Store
    // writes both.
    const bool always = spentTimers == SpentTimers::Store;
    if (always || RestLifeTimer > 0) settings.SetFloat(kRestLifeTimer, RestLifeTimer);
    if (always || RestGemTimer > 0) settings.SetFloat(kRestGemTimer, RestGemTimer);
    // The clock is read once, so both timers are dated to the same moment.
    const std::string now = DateText(ServerTime::Now());
    settings.SetString(kDateOfExit, now);
    settings.SetString(kDateOfExitGem, now);
    // Gems are not written here, because SetGems stores them as it changes them.
    settings.SetInt(kLifes, lifes);
    settings.Save();
}

void InitScript::OnLevelClicked(int number) {
    // A press on the interface must not also count as a press on the level behind it.
    if (Ui::IsPointerOver()) return;
    const Ref<SceneObject> canvas = Scene::Find("CanvasGlobal");
    for (const char* menu : {"MenuPlay", "GemsShop", "LiveShop"}) {
        // A missing canvas or menu counts as closed.
        const Ref<SceneObject> open = canvas ? canvas->Find(menu) : nullptr;
        if (open && open->Active()) return;
    }
    SoundBase::Play(&SoundBase::click);
    OpenMenuPlay(number);
}

void InitScript::OnLevelReached() {
    const int next = Settings().GetInt(progress_keys::kOpenLevel);
    // With 100 levels a stored 100 still opens the menu, but 101, one past the last level, does
    // not.
    if (CrosssceneData::openNextLevel && next <= CrosssceneData::totalLevels) OpenMenuPlay(next);
}

void InitScript::OpenMenuPlay(int num) {
    // Stored before LoadLevel, which is not given the number.
    Settings().SetInt(progress_keys::kOpenLevel, num);
    Settings().Save();
    // The request is used up here, so the next OnLevelReached does not open the menu again by
    // itself.
    CrosssceneData::openNextLevel = false;
    LevelManager::THIS->MenuPlayEvent();
    // When loading fails, `openLevel` keeps its former value and no menu is shown.
    if (!LevelManager::THIS->LoadLevel()) return;
    openLevel = num;
    MenuReference::Show(MenuReference::THIS->MenuPlay);
}

}  // namespace qb
