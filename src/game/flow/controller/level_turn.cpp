#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_waits.h"
#include "game/pieces/destruction/destroying_pipeline.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/item.h"
#include "game/pieces/kinds/item_multicolor.h"

namespace qb {
namespace {

constexpr float kMatchDelay = 0.2f;

bool IsSetForTheTurn(const Item& item) {
    // A fall's routine runs on after the landing, through its look for matches; a marked piece is the
    // pipeline's.
    return item.destroying || item.Landing();
}

}  // namespace

void LevelManager::FindMatches() {
    if (findMatchesStarted) {
        checkMatchesAgain = true;
    } else {
        StartRoutine(FallingDown());
    }
}

Routine LevelManager::FindMatchDelay() {
    ++matchSearchesDue;
    co_await Seconds(kMatchDelay);
    --matchSearchesDue;
    FindMatches();
}

Routine LevelManager::FallingDown() {
    // A new board may settle by itself, which is nobody's move.
    const bool isMove = status != GameState::PrepareGame && status != GameState::WaitForPopup &&
                        status != GameState::ChangeSubLevel;
    if (isMove) OnMove.Raise();
    findMatchesStarted = true;
    thrivingBlockDestroyed = false;
    combo = 0;
    AI::THIS->allowShowTip = false;
    reshufflesInARow = 0;
    for (const Ref<Item>& item : field()->GetItems()) item->anim->Stop();
    destLoopIterations = 1;
    checkMatchesAgain = false;

    // The turn goes on until the board is still, so that it ends once, after the last cascade. The big
    // blocks are looked at once, as the first pass ends: each look holds the turn for a while.
    for (bool first = true;; first = false) {
        // What is not still moves on in a later frame.
        if (!first) co_await NextFrame();
        // GetItems' pieces that are marked, without listing all the others on every frame.
        Items marked;
        for (const Ref<Square>& square : field()->squaresArray) {
            const Item* item = square->item.Get();
            if (item && !item->destroying && item->destroyNext) marked.push_back(square->item);
        }
        if (!marked.empty()) co_await WaitWhileDestroyPipeline(marked);
        co_await WaitWhileDestroying();
        co_await WaitWhile([&] { return StopFall(); });
        co_await WaitWhileFall();
        co_await WaitWhileCollect();
        if (animateItems.empty()) {
            for (const auto& counter : levelData->TargetCounters) counter->GetCount(false);
        }
        if (first) CheckBigBlocksCleared();
        // Still, unless a resting piece finds room to fall or a match stands: those go now, ahead of the
        // pieces' own update, so that the turn ends after the last of them.
        if (IsBoardStill() && !SetOffPiecesWithRoom() && !DestroyStandingMatches()) break;
    }

    // A turn that comes to rest behind the pause menu ends when play goes on.
    co_await WaitWhile([&] { return status == GameState::Pause || status == GameState::WaitAfterClose; });
    if (status == GameState::Playing) PraiseCombo();
    SetDragBlocked(false);
    findMatchesStarted = checkMatchesAgain = false;
    if (status != GameState::Playing) co_return;

    AI::THIS->CheckPossibleCombines();
    if (status != GameState::Playing) co_return;
    if (!animateItems.empty()) co_await WaitWhile([&] { return !animateItems.empty() || checkTarget; });
    LogInfo("Level {}, move {}: score {}, {} left", currentLevel, moveID, Score, levelData->limit);
    if (isMove) OnTurnEnd.Raise();
    CheckWinLose();
}

// Still: no swap or boost has more to do, none of the turn's waits would wait again (the pipeline has no
// bunch left), and no fall has yet to end with its look for matches.
bool LevelManager::IsBoardStill() const {
    if (DestroyingPipeline::THIS->Busy() || StopFall() || checkTarget || !animateItems.empty()) return false;
    // The swap has yet to make its bonuses and let its ingredients out; a boost has yet to ask for its turn.
    if (Item::usedItem || Item::usedItemSecond || matchSearchesDue > 0) return false;
    const FieldBoard& board = *field();
    bool still = true;
    Scene::ForEach<Item>([&](const Item& item) {
        if (item.field.Get() == &board && IsSetForTheTurn(item)) still = false;
    });
    // The multicolours from their own index, rather than a cast of every piece.
    Scene::ForEach<ItemMulticolor>([&](const ItemMulticolor& multicolor) {
        if (multicolor.field.Get() == &board && multicolor.Sweeping()) still = false;
    });
    return still;
}

// A resting piece looks for room to fall once a frame, as its own update does; asked now, it sets off now.
bool LevelManager::SetOffPiecesWithRoom() {
    if (status == GameState::RegenLevel) return false;
    bool setOff = false;
    for (const Ref<Item>& item : field()->GetItems()) {
        if (item->NextType() != ItemsTypes::NONE) continue;
        item->CheckSquareBelow();
        setOff = setOff || !item->IsAtRest();
    }
    return setOff;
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
