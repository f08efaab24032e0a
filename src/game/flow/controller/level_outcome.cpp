/*
 * Decides whether the level goes on, and keeps the score and stars. CheckWinLose tests its
 * conditions in a fixed order and acts on the first that holds. DecideLevel then sets the status,
 * and restarts the level when the AI setting is on.
 */
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/pieces/kinds/item_time_bomb.h"

namespace qb {
namespace {

bool AnyBombWentOff() {
    return std::ranges::any_of(Scene::FindAll<itemTimeBomb>(),
                               [](const auto& bomb) { return bomb->timer <= 0; });
}

}  // namespace

void LevelManager::CheckWinLose() {
    if (status != GameState::Playing || findMatchesStarted) return;
    LevelData& level = *levelData;
    const bool reached = level.IsTotalTargetReached();
    // Reading clears the flag, so a report of no moves counts for one check. The early return
    // above leaves it set for a later one.
    const bool noMoveLeft = std::exchange(noTip, false);
    const bool switchForNoMove = noMoveLeft && field()->fieldData.switchSublevelNoMatch;

    // Tested first, so a last move that reaches the target still wins, even if the level would
    // otherwise wait for a move out.
    if (level.limit <= 0) {
        level.limit = 0;
        DecideLevel(reached, GameState::PreFailed);
    } else if (reached && !level.WaitForMoveOut()) {
        DecideLevel(true, GameState::PreFailed);
    } else if (AnyBombWentOff()) {
        SetGameStatus(GameState::BombFailed);
    } else if (currentSubLevel < GetLastSubLevel() && (switchForNoMove || level.IsTargetReachedSublevel())) {
        SetGameStatus(GameState::ChangeSubLevel);
    } else if (noMoveLeft) {
        // More moves would not help, so there is no continue offer.
        DecideLevel(reached, GameState::GameOver);
    }
}

void LevelManager::DecideLevel(bool won, GameState lossState) {
    SetGameStatus(won ? GameState::PreWinAnimations : lossState);
    if (!DebugSettings.AI) return;
    LogInfo("{} score {} stars {} moves/time rest {}", won ? "win " : "lose ", Score, stars,
            levelData->limit);
    RestartLevel();
}

void LevelManager::AddScore(int points) {
    // After a skipped show the board still bursts behind the menu, which must show the result that was
    // stored.
    if (status == GameState::Win) return;
    Score += points;
    CheckStars();
}

void LevelManager::CheckStars() {
    // Stars never drop here, even if they were set higher elsewhere. With thresholds of 100, 400
    // and 900, a score of 500 gives at least 2.
    if (Score >= levelData->star1) stars = std::max(stars, 1);
    if (Score >= levelData->star2) stars = std::max(stars, 2);
    if (Score >= levelData->star3) stars = std::max(stars, 3);
}

}  // namespace qb
