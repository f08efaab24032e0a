#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/services/device.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/menu_reference.h"

namespace qb {

void LevelManager::OnUpdate() {
    if (DebugSettings.enableHotkeys) RunDebugKeys();
    ApplyTimeScale();
    if (DebugSettings.enableHotkeys) {
        if (status == GameState::Playing && Input::GetKeyDown(DebugSettings.SubSwitch)) {
            SetGameStatus(GameState::ChangeSubLevel);
        }
        RunBackKey();
    }
}

// The back key closes menus too, so what counts is how things stood before it went down.
void LevelManager::OnLateUpdate() {
    if (status != GameState::Map || Input::GetKey(DebugSettings.Back)) return;
    menuOpenBeforeBack = MenuReference::THIS->AnyMenuOpen();
}

// Without a level in play these keys would act on no board.
void LevelManager::RunDebugKeys() {
    if (status == GameState::Playing && Input::GetKeyDown(DebugSettings.Regen)) {
        reshufflesInARow = 0;
        NoMatches();
    }
    if (status == GameState::Playing && Input::GetKeyDown(DebugSettings.Win)) {
        stars = std::max(stars, 1);
        SetGameStatus(GameState::PreWinAnimations);
    }
    if (status == GameState::Playing && Input::GetKeyDown(DebugSettings.Lose)) levelData->limit = 1;
    if (Input::GetKeyDown(DebugSettings.Restart)) {
        InitScript::Instance->AddLife(1);
        RestartLevel();
    }
}

void LevelManager::RunBackKey() {
    // Game time stands still under a video and under the consent popup.
    if (!Input::GetKeyUp(DebugSettings.Back) || Time::Scale() == 0) return;
    if (status == GameState::Map && !menuOpenBeforeBack) Engine::Current().services.device.Quit();
    if (status == GameState::Playing) MenuReference::Show(MenuReference::THIS->Object().Find("MenuPause"));
}

void LevelManager::ApplyTimeScale() {
    // Whoever has stopped the clock, such as the consent popup, starts it again.
    if (Time::Scale() == 0 && appliedTimeScale > 0) return;
    appliedTimeScale =
        status == GameState::Playing ? DebugSettings.TimeScaleItems : DebugSettings.TimeScaleUI;
    Time::SetScale(appliedTimeScale);
}

}  // namespace qb
