#include "engine/base/log.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_waits.h"
#include "game/flow/turn_hold.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr float kMatchDelay = 0.2f;
// Resting pieces look for room to fall once a frame, so a board is still only when it has stayed so.
constexpr int kStillFrames = 2;

}  // namespace

void LevelManager::FindMatches() {
    if (!findMatchesStarted && field()) StartRoutine(FallingDown());
}

Routine LevelManager::FindMatchDelay() {
    const TurnHold hold;
    co_await Seconds(kMatchDelay);
    FindMatches();
}

Routine LevelManager::FallingDown() {
    findMatchesStarted = true;
    // A new board may settle by itself, which is nobody's move.
    const bool isMove = status != GameState::PrepareGame && status != GameState::WaitForPopup &&
                        status != GameState::ChangeSubLevel;
    if (isMove) OnMove.Raise();
    thrivingBlockDestroyed = false;
    combo = 0;
    reshufflesInARow = 0;
    destLoopIterations = 1;
    AI::THIS->allowShowTip = false;

    // Once a turn: every check holds the turn for a while, whether its block turns out clear or not.
    bool blocksChecked = false;
    do {
        co_await Settle();
        for (const auto& counter : levelData->TargetCounters) counter->GetCount(false);
        if (!std::exchange(blocksChecked, true)) CheckBigBlocksCleared();
    } while (IsBoardMoving() || DestroyStandingMatches());

    // A turn that comes to rest behind the pause menu ends when play goes on.
    co_await WaitWhile([&] { return status == GameState::Pause || status == GameState::WaitAfterClose; });
    if (status == GameState::Playing) PraiseCombo();
    SetDragBlocked(false);
    findMatchesStarted = false;
    if (status != GameState::Playing) co_return;

    AI::THIS->CheckPossibleCombines();
    LogInfo("Level {}, move {}: score {}, {} left", currentLevel, moveID, Score, levelData->limit);
    if (isMove) OnTurnEnd.Raise();
    CheckWinLose();
}

Routine LevelManager::Settle() {
    for (int stillFrames = 0; stillFrames < kStillFrames;) {
        Items marked = field()->GetItems();
        std::erase_if(marked, [](const Ref<Item>& item) { return !item->destroyNext; });
        if (!marked.empty()) co_await WaitWhileDestroyPipeline(marked);

        co_await WaitWhileDestroying();
        co_await WaitWhile([&] { return StopFall() || TurnHold::Any(); });
        co_await WaitWhileFall();
        co_await WaitWhileCollect();
        co_await NextFrame();
        stillFrames = IsBoardMoving() ? 0 : stillFrames + 1;
    }
}

bool LevelManager::IsBoardMoving() const {
    if (TurnHold::Any() || StopFall() || checkTarget || !animateItems.empty()) return true;
    return std::ranges::any_of(field()->squaresArray, [](const Ref<Square>& square) {
        const Item* item = square->item.Get();
        return item && (item->destroying || item->destroyNext || item->falling || item->needFall);
    });
}

// Landing pieces find their own matches. These are the rest, such as one that a broken wire has set free.
bool LevelManager::DestroyStandingMatches() {
    return std::ranges::any_of(field()->GetItems(),
                               [](const Ref<Item>& item) { return item->DestroyMatchesAround(); });
}

void LevelManager::CheckBigBlocksCleared() {
    for (const Ref<Square>& square : field()->squaresArray) square->CheckBigBlockCleared();
}

void LevelManager::DestroyItems(bool withoutEffects) {
    for (const Ref<Item>& item : field()->GetItems()) {
        if (item->currentType != ItemsTypes::NONE) continue;
        if (withoutEffects) {
            item->PlayAnimation("disappear");
        } else {
            item->DestroyItem();
        }
    }
}

}  // namespace qb
