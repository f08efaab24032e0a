/*
 * Moves the game between its states and runs what each one sets off on entry. SetGameStatus stores
 * the new value before its switch, so a handler may change the status again, as EnterMap does for
 * a test level. EnterPrepareGame clears the old level, loads the record, builds the boards and
 * fills them, in that order. The slide that EnterWaitForPopup starts ends in GameStart, which sets
 * Playing.
 */
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "game/board/level/crossscene_data.h"
#include "game/flow/level_manager.h"
#include "game/flow/progress_keys.h"
#include "game/flow/restart_level.h"
#include "game/pieces/colors/color_generator.h"
#include "game/pieces/hints/ai.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/menus/pre_failed.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr float kFailedWordDelay = 1;
constexpr float kLimitOfferDelay = 3;
constexpr float kBombOfferDelay = 0.3f;
constexpr int kWinFanfare = 1;

}  // namespace

void LevelManager::SetGameStatus(GameState value) {
    const GameState previous = std::exchange(status, value);
    // The comparison guards the log line alone: setting the state that already holds runs its
    // entry again.
    if (value != previous) LogInfo("State: {}", EnumName(value));
    switch (value) {
        case GameState::Map: EnterMap(); break;
        case GameState::PrepareGame: EnterPrepareGame(previous); break;
        case GameState::WaitForPopup: EnterWaitForPopup(); break;
        case GameState::Tutorial: OnWaitForTutorial.Raise(); break;
        case GameState::Playing: AI::THIS->CheckPossibleCombines(); break;
        case GameState::ChangeSubLevel:
            if (currentSubLevel != GetLastSubLevel()) ChangeSubLevel();
            break;
        case GameState::PreFailed:
            // Both delays count from now, so the word shows after 1 second and the offer follows 2
            // seconds later. The handles are kept for ClearLevel, which stops them so that no
            // offer opens over a level that has been cleared.
            continueOffer = {CallAfter(kFailedWordDelay, [this] { MenuReference::Show(FailedWord); }),
                             CallAfter(kLimitOfferDelay, [this] { OfferContinue(false); })};
            break;
        case GameState::BombFailed:
            continueOffer = {CallAfter(kBombOfferDelay, [this] { OfferContinue(true); })};
            break;
        case GameState::GameOver:
            MenuReference::Show(MenuReference::THIS->MenuFailed);
            OnLose.Raise();
            break;
        case GameState::PreWinAnimations:
            OnPreWin.Raise();
            StartRoutine(PreWinAnimationsCor());
            break;
        case GameState::Win: EnterWin(); break;
        case GameState::RegenLevel:
        case GameState::Pause:
        case GameState::WaitAfterClose:
        case GameState::BlockedGame: break;
    }
}

void LevelManager::EnterMap() {
    // The nested call has finished by the time it returns, so the status checked below already
    // tells whether the level was loaded.
    if (Settings().GetInt(progress_keys::kOpenLevelTest) > 0 && !RestartLevel::Pending()) {
        SetGameStatus(GameState::PrepareGame);
        if (!testByPlay) Settings().SetInt(progress_keys::kOpenLevelTest, 0);
        Settings().Save();
        // A refused test level leaves the map to be shown.
        if (status == GameState::Map) ShowMap();
    } else {
        ShowMap();
    }
    const int every = InitScript::Instance->ShowRateEvery;
    const int passed = CrosssceneData::passLevelCounter;
    // The counter goes up whenever a level is prepared, won or not. With ShowRateEvery at 3 the
    // question comes at 3, 6 and 9, until kRated is set; testing every >= 1 first keeps the
    // remainder from dividing by zero.
    if (passed >= 1 && every >= 1 && passed % every == 0 && Settings().GetInt(progress_keys::kRated) == 0) {
        InitScript::Instance->ShowRate();
    }
}

void LevelManager::ShowMap() {
    EnableMap(true);
    OnMapState.Raise();
}

void LevelManager::EnterPrepareGame(GameState previous) {
    ClearLevel();
    if (!LoadLevel()) {
        // Set directly, since SetGameStatus would run EnterMap again. Coming from the map, there
        // is nothing to show here: it is still up, or EnterMap shows it after this returns.
        status = GameState::Map;
        if (previous != GameState::Map) ShowMap();
        return;
    }
    AI::THIS->CheckPossibleCombines();
    ++CrosssceneData::passLevelCounter;
    PrepareGame();
    // All boards of the level draw from this one generator, and it is kept because RegenMatches
    // recolours pieces with it later.
    _colorGenerator = std::make_shared<ColorGenerator>();
    GenerateLevel(_colorGenerator);
    levelLoaded = true;
    OnLevelLoaded.Raise();
}

// Every board enters this state when it is filled; the first starts the slide.
void LevelManager::EnterWaitForPopup() {
    // Stopped first, so that several boards entering this state leave one idle routine running.
    idleRoutine.Stop();
    idleRoutine = StartRoutine(IdleItemsDirection());
    if (const Ref<SceneObject> back = Scene::Find("CanvasBack"))
        back->GetComponent<Canvas>()->raycaster = false;
    if (orientationGameCameraHandle) SlideToBoard();
}

void LevelManager::EnterWin() {
    OnMenuComplete.Raise();
    MenuReference::Show(MenuReference::THIS->MenuComplete);
    SoundBase::Play(&SoundBase::complete, kWinFanfare);
    if (winRewardAmount > 0) InitScript::Instance->ShowGemsReward(winRewardAmount);
    OnWin.Raise();
}

void LevelManager::OfferContinue(bool forBomb) {
    SceneObject& menu = *MenuReference::THIS->PreFailed;
    PreFailed& panel = *menu.GetComponent<PreFailed>();
    if (forBomb) {
        panel.SetBombFailed();
    } else {
        panel.SetFailed();
    }
    menu.SetActive(true);
}

}  // namespace qb
