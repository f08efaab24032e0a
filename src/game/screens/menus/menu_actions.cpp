/*
 * Carries out button presses for the menus. One class serves them all, so Play picks its action by
 * the object's name. Level changes go through LevelManager's state, the continue panel's choices
 * go to the PreFailed on the same object, and other menus are reached through MenuReference.
 */
#include "engine/engine.h"
#include "engine/services/device.h"
#include "game/flow/level_manager.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/animation_event_manager.h"
#include "game/screens/menus/gui_utils.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/menus/pre_failed.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

void ShowAfresh(SceneObject& menu) {
    // Turning the object off first makes it enable anew even if it was already showing.
    menu.SetActive(false);
    menu.SetActive(true);
}

}  // namespace

void AnimationEventManager::Play() {
    SoundBase::Play(&SoundBase::click);
    const std::string& name = Name();
    if (name == "MenuPreGameOver") {
        PayGameOverOffer();
    } else if (name == "MenuFailed") {
        LevelManager::THIS->SetGameStatus(GameState::Map);
    } else if (name == "MenuPlay") {
        GUIUtils::THIS->StartGame();
        // The menu closes whether StartGame began the level or offered the life shop.
        CloseMenu();
    } else if (name == "MenuPause") {
        Resume();
    }
}

void AnimationEventManager::Resume() {
    CloseMenu();
    // A menu that closes before it has paused the level leaves the state alone.
    const GameState state = LevelManager::GetGameStatus();
    if (state == GameState::Pause || state == GameState::WaitAfterClose) {
        LevelManager::THIS->SetGameStatus(GameState::Playing);
    }
}

void AnimationEventManager::Next() {
    SoundBase::Play(&SoundBase::click);
    CloseMenu();
}

void AnimationEventManager::Again() {
    SoundBase::Play(&SoundBase::click);
    LevelManager::THIS->RestartLevel();
}

void AnimationEventManager::PlayTutorial() {
    LevelManager::THIS->SetGameStatus(GameState::Playing);
}

void AnimationEventManager::GoOnFailed() {
    // BuyFailed also comes through here, once the gems are paid.
    GetComponent<PreFailed>()->Continue();
}

void AnimationEventManager::GiveUp() {
    GetComponent<PreFailed>()->Close();
}

void AnimationEventManager::GoRate() {
    Device& device = Engine::Current().services.device;
    const InitScript& economy = *InitScript::Instance;
    device.OpenUrl(device.Kind() == DeviceKind::Ios ? economy.RateURLIOS : economy.RateURL);
    // Records that the page was opened, not that a rating was given.
    Settings().SetInt("Rated", 1);
    Settings().Save();
    CloseMenu();
}

void AnimationEventManager::Info() {
    ShowAfresh(*MenuReference::THIS->Tutorials);
    // This menu is showing when its button is pressed, so the toggle hides it as the tutorials
    // appear.
    OpneMenu(&Object());
}

void AnimationEventManager::SetPanel() {
    ShowAfresh(*MenuReference::THIS->SettingPanel);
    OpneMenu(&Object());
}

void AnimationEventManager::OpneMenu(Ref<SceneObject> menu) {
    // A second call undoes the first.
    menu->SetActive(!menu->ActiveSelf());
}

void AnimationEventManager::ShowInfo() {
    MenuReference::THIS->Object().Get("BoostInfo").SetActive(true);
}

}  // namespace qb
