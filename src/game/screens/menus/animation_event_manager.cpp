/*
 * Gives the game's menus their shared behaviour, choosing the reaction by the name of the object
 * it sits on. OnEnable prepares a menu, OnFinished carries out what follows its animation, and
 * CloseMenu closes it, with any change of game status or scene that goes with that. The back key
 * takes the same way out through CloseMenu for the menus listed for it. Renaming a menu object
 * therefore changes what it does.
 */
#include "game/screens/menus/animation_event_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "engine/ui/controls/button.h"
#include "game/board/level/crossscene_data.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/flow/progress_keys.h"
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/map/map_switcher.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/menus/pre_failed.h"
#include "game/screens/online/events_listener.h"
#include "game/screens/sound/sound_base.h"
#include "protocol/link/shell_link.h"

namespace qb {
namespace {

// OnUpdate sends these through CloseMenu, so the back key has the same effects as closing them
// otherwise. A name in neither list goes to MenuReference.
constexpr std::string_view kClosedByBackKey[] = {"MenuPlay", "Settings",  "BoostInfo", "GemsShop",
                                                 "LiveShop", "BoostShop", "Reward"};
// The menus that have reactions of their own but leave the back key alone.
constexpr std::string_view kKeptByBackKey[] = {"PrePlay",      "PreFailed",       "MenuPause", "SettingPanel",
                                               "MenuComplete", "MenuPreGameOver", "MenuFailed"};
constexpr int kMenuSwish = 1;
constexpr int kGameOverJingle = 1;
constexpr int kScoreCheck = 2;

Routine OpenMap() {
    // Lets the current frame finish in the old scene, since callers still switch off their menu
    // after starting this.
    co_await EndOfFrame();
    Scene::Load(MapSwitcher::Load().GetSceneName());
}

}  // namespace

// Each method is registered under the name exactly as spelled, "OpneMenu" included, so a name
// changed here must change wherever it is used.
void AnimationEventManager::Describe(Fields& fields) {
    using Self = AnimationEventManager;
    fields.Operation("OnFinished", this, &Self::OnFinished);
    fields.Operation("CloseMenu", this, &Self::CloseMenu);
    fields.Operation("WaitForGiveUp", this, &Self::WaitForGiveUp);
    fields.Operation("SwishSound", this, &Self::SwishSound);

    fields.Operation("Play", this, &Self::Play);
    fields.Operation("Next", this, &Self::Next);
    fields.Operation("Again", this, &Self::Again);
    fields.Operation("PlayTutorial", this, &Self::PlayTutorial);
    fields.Operation("GoOnFailed", this, &Self::GoOnFailed);
    fields.Operation("GiveUp", this, &Self::GiveUp);
    fields.Operation("GoRate", this, &Self::GoRate);
    fields.Operation("Info", this, &Self::Info);
    fields.Operation("SetPanel", this, &Self::SetPanel);
    fields.Operation("OpneMenu", this, &Self::OpneMenu);
    fields.Operation("ShowInfo", this, &Self::ShowInfo);

    fields.Operation("BuyGems", this, &Self::BuyGems);
    fields.Operation("Buy", this, &Self::Buy);
    fields.Operation("BuyLifeShop", this, &Self::BuyLifeShop);
    fields.Operation("BuyLife", this, &Self::BuyLife);
    fields.Operation("BuyFailed", this, &Self::BuyFailed);
    fields.Operation("ShowAds", this, &Self::ShowAds);
    fields.Operation("VideoPlay", this, &Self::VideoPlay);

    fields.Operation("SoundOff", this, &Self::SoundOff);
    fields.Operation("MusicOff", this, &Self::MusicOff);
    fields.Operation("HapticOff", this, &Self::HapticOff);
}

void AnimationEventManager::OnEnable() {
    const std::string& name = Name();
    if (name == "PreFailed") {
        // The video button may be missing and is tested for, while "Buy" is used without a test
        // and has to exist.
        if (const Ref<SceneObject> video = Object().Find("Banner/Buttons/Video")) video->SetActive(false);
        // Made clickable at each opening, whatever state the last one left it in.
        Object().Get("Banner/Buttons/Buy").GetComponent<Button>()->interactable = true;
    } else if (name == "Settings" || name == "MenuPause") {
        ShowAudioSwitches(Object());
    } else if (name == "SettingPanel") {
        ShowAudioSwitches(Object().Get("Image/sets"));
        ShowHapticSwitch(Object().Get("Image/sets"));
    } else if (name == "GemsShop") {
        ShowProducts();
    } else if (name == "MenuComplete") {
        ClearResults();
    }
    OfferVideo();
}

void AnimationEventManager::OnUpdate() {
    // Acts on the release, so holding the key down doesn't close one menu after another.
    if (!Input::GetKeyUp(Key::Escape)) return;
    if (std::ranges::count(kClosedByBackKey, Name()) > 0) {
        CloseMenu();
    } else if (std::ranges::count(kKeptByBackKey, Name()) == 0) {
        MenuReference::CloseByBackKey(Object());
    }
}

void AnimationEventManager::OnFinished() {
    const std::string& name = Name();
    if (name == "MenuPlay") {
        ResetBoosts();
    } else if (name == "PrePlay") {
        BeginLevel();
    } else if (name == "PreFailed") {
        if (const Ref<SceneObject> video = Object().Find("Banner/Buttons/Video")) video->SetActive(false);
        CloseMenu();
    } else if (name == "MenuPause") {
        PauseLevel();
    } else if (name == "MenuComplete") {
        // The two routines run side by side; neither waits for the other to end.
        StartRoutine(MenuComplete());
        StartRoutine(MenuCompleteScoring());
    } else if (name == "MenuFailed") {
        // Passes on whether the score has reached the first star's mark; an equal score counts as
        // reached.
        TargetCheck(LevelManager::Score >= LevelManager::THIS->levelData->star1, kScoreCheck);
    } else if (name == "NoMoreMatches" || name.find("gratzWord") != std::string::npos) {
        // "gratzWord" may stand anywhere in the name, so numbered variants such as "gratzWord1"
        // match too.
        Object().SetActive(false);
    } else if (name == "failed") {
        // Switches off the parent, and this object along with it.
        Object().Parent()->SetActive(false);
    }
}

void AnimationEventManager::ResetBoosts() {
    for (const auto& icon : Object().Get("Image/Boosters").GetComponentsInChildren<BoostIcon>())
        icon->InitBoost();
}

void AnimationEventManager::BeginLevel() {
    // Comes before the status is set, because CloseMenu may turn a pause into WaitAfterClose,
    // which would otherwise replace Tutorial.
    CloseMenu();
    LevelManager& level = *LevelManager::THIS;
    level.SetGameStatus(GameState::Tutorial);
    if (level.levelData->limitType == LIMIT::TIME) SoundBase::Play(&SoundBase::timeOut);
}

void AnimationEventManager::PauseLevel() {
    // Only a level in play is paused, so opening the menu in another state leaves that state
    // alone.
    if (LevelManager::GetGameStatus() == GameState::Playing)
        LevelManager::THIS->SetGameStatus(GameState::Pause);
}

// The order of the steps matters. "MenuFailed" moves to Map before the check for a pause, so
// closing it doesn't resume the level. "Settings" closed during a pause first goes to
// WaitAfterClose; LeaveSettings then finds that the status isn't Map and returns to the map.
void AnimationEventManager::CloseMenu() {
    const std::string& name = Name();
    if (name == "MenuPreGameOver") ShowGameOver();
    if (name == "MenuComplete") LeaveCompleteMenu();
    if (name == "MenuFailed") LevelManager::THIS->SetGameStatus(GameState::Map);
    if (Scene::Name() == "game" && LevelManager::GetGameStatus() == GameState::Pause) {
        LevelManager::THIS->SetGameStatus(GameState::WaitAfterClose);
    }
    if (name == "Settings") LeaveSettings();
    // Some of the branches above have already switched the object off; for the others this is what
    // closes the menu.
    Object().SetActive(false);
}

void AnimationEventManager::LeaveCompleteMenu() {
    // After level 7 this stores 8. The setting and the static flag both outlast the change of
    // scene that OpenMap brings.
    Settings().SetInt(progress_keys::kOpenLevel, LevelManager::THIS->currentLevel + 1);
    CrosssceneData::openNextLevel = true;
    // Runs on the level manager, because CloseMenu switches this menu off in the same frame and
    // the routine has to outlast that.
    LevelManager::THIS->StartRoutine(OpenMap());
}

void AnimationEventManager::LeaveSettings() {
    // Off the map, leaving the settings gives up the level and reports it. On the map the same
    // step logs out instead, if the scene has a shell link.
    if (LevelManager::GetGameStatus() != GameState::Map) {
        BackToMap();
        EventsListener::ReportGiveUp();
    } else if (const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>()) {
        shell->OnLogout();
    }
}

void AnimationEventManager::ShowGameOver() {
    SoundBase::Play(&SoundBase::gameOver, kGameOverJingle);
    // Looks the next menu up from the canvas and shows it before this one goes.
    Scene::Find("Canvas")->Get("MenuGameOver").SetActive(true);
    Object().SetActive(false);
}

void AnimationEventManager::BackToMap() {
    // The time scale isn't tied to one scene, so it is set back to normal before the map opens.
    Time::SetScale(1);
    Object().SetActive(false);
    LevelManager::THIS->SetGameStatus(GameState::Map);
    LevelManager::THIS->StartRoutine(OpenMap());
}

void AnimationEventManager::WaitForGiveUp() {
    const Ref<PreFailed> panel = GetComponent<PreFailed>();
    // Speed 0 freezes the panel on its current frame while the player has yet to decide. Once a
    // decision is made, or without a PreFailed, the animation runs on.
    if (panel && !panel->Decided()) GetComponent<Animator>()->speed = 0;
}

void AnimationEventManager::SwishSound() {
    SoundBase::Play(&SoundBase::swish, kMenuSwish);
}

}  // namespace qb
