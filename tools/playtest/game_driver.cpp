/*
 * Works the real game scene for a caller that runs the frames itself: it prepares the stored
 * settings, loads the scene, starts a level, reads whether a move is possible and feeds drags to
 * the input. The functions keep no state and go through the game's singletons, so the scene must
 * be loaded and have run a frame before the rest is used.
 */
#include "playtest/game_driver.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/flow/progress_keys.h"
#include "game/pieces/item.h"
#include "game/screens/ads/ads_settings.h"
#include "game/screens/menus/gui_utils.h"
#include "game/screens/tutorials/hand_tutorial.h"
#include "platform/headless/scripted_input.h"

namespace qb::playtest {

void StoreReturningPlayer() {
    // A key that exists is left alone, so a store used again keeps its progress.
    if (!Settings().HasKey("Lauched")) {
        Settings().SetInt("Lauched", 2);
        Settings().SetInt("Lifes", 5);
    }
    if (!Settings().HasKey(kConsentKey)) Settings().SetInt(kConsentKey, kConsentRefused);
}

void LoadGameScene() {
    StoreReturningPlayer();
    Engine::Current().LoadScene("game");
}

bool StartLevel(int level) {
    // StartGame takes no argument, so the level has to be in the settings first.
    Settings().SetInt(progress_keys::kOpenLevel, level);
    GUIUtils::THIS->StartGame();
    return LevelManager::GetGameStatus() != GameState::Map;
}

bool PlayerMayMove() {
    const LevelManager& level = *LevelManager::THIS;
    const bool playing =
        level.gameStatus() == GameState::Playing || level.gameStatus() == GameState::Tutorial;
    return playing && !level.animStarted && !level.dragBlocked && !level.findMatchesStarted;
}

bool IsDecided() {
    constexpr GameState kDecided[] = {GameState::PreWinAnimations, GameState::Win, GameState::PreFailed,
                                      GameState::BombFailed, GameState::GameOver};
    return std::ranges::count(kDecided, LevelManager::GetGameStatus()) > 0;
}

std::vector<Swap> OfferedSwaps() {
    std::vector<Swap> swaps = LegalSwaps(*LevelManager::THIS->field());
    if (const Ref<HandTutorial> hand = Scene::FindFirst<HandTutorial>()) {
        const Ref<Square> from = hand->tipItem->square, to = from->GetNeighbor(hand->vDirection);
        // Leaves nothing when the tutorial's move is not legal, which Game::FindSwaps reports as a
        // fault.
        std::erase_if(swaps, [&](const Swap& swap) { return swap.from != from || swap.to != to; });
    }
    return swaps;
}

Vec2 ScreenPoint(const Square& cell) {
    return Camera::Main()->WorldToScreen(cell.Object().Position());
}

// Both points are fixed at the call, so the cells should be at rest on the screen by then.
void DragPiece(platform::ScriptedInput& input, const Square& from, const Square& to) {
    input.Drag(ScreenPoint(from), ScreenPoint(to));
}

}  // namespace qb::playtest
