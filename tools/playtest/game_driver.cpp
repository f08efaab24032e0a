#include "playtest/game_driver.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/flow/progress_keys.h"
#include "game/screens/ads/ads_settings.h"
#include "game/screens/menus/gui_utils.h"
#include "platform/headless/scripted_input.h"

namespace qb::playtest {

void LoadGameScene() {
    if (!Settings().HasKey("Lauched")) {
        Settings().SetInt("Lauched", 2);
        Settings().SetInt("Lifes", 5);
    }
    if (!Settings().HasKey(kConsentKey)) Settings().SetInt(kConsentKey, kConsentRefused);
    Engine::Current().LoadScene("game");
}

bool StartLevel(int level) {
    Settings().SetInt(progress_keys::kOpenLevel, level);
    GUIUtils::THIS->StartGame();
    return LevelManager::GetGameStatus() != GameState::Map;
}

bool PlayerMayMove() {
    const LevelManager& level = *LevelManager::THIS;
    const bool playing = level.gameStatus() == GameState::Playing || level.gameStatus() == GameState::Tutorial;
    return playing && !level.animStarted && !level.dragBlocked && !level.findMatchesStarted;
}

bool IsDecided() {
    constexpr GameState kDecided[] = {GameState::PreWinAnimations, GameState::Win, GameState::PreFailed,
                                      GameState::BombFailed, GameState::GameOver};
    return std::ranges::count(kDecided, LevelManager::GetGameStatus()) > 0;
}

Vec2 ScreenPoint(const Square& cell) {
    return Camera::Main()->WorldToScreen(cell.Object().Position());
}

void DragPiece(platform::ScriptedInput& input, const Square& from, const Square& to) {
    input.Drag(ScreenPoint(from), ScreenPoint(to));
}

}  // namespace qb::playtest
