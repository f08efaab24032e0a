#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/board/square.h"
#include "game/board/targets/target.h"
#include "game/flow/level_manager.h"
#include "game/flow/object_pooler.h"
#include "game/pieces/destruction/splash.h"
#include "game/pieces/item.h"
#include "game/pieces/plus_five_bonus.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr float kReplaceEffectSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
// Without a limit, a win sequence's cascades could make bonuses for a long time.
constexpr int kFinishBonusLimit = 5;

void PulseHaptics() {
    if (InitScript::Instance && InitScript::Instance->hapticOff) return;
    Engine::Current().services.device.LightHapticImpact();
}

}  // namespace

void Item::DestroyItem(const DestroyOptions& options) {
    // Without a cell the piece has left the board, as a bomb does that goes off at a loss.
    if (!Object().Active() || !square) return;
    if (square && square->type == SquareTypes::WireBlock) {
        square->DestroyBlock();
        return StopDestroy();
    }
    explodedItem = options.explodedItem.item;
    if (!AcceptsDestruction(options.explodedItem)) return StopDestroy();
    if (!Explodable()) return StopDestroy();
    if (currentType == ItemsTypes::INGREDIENT && square && square->nextSquare) return;
    if (destroying) return;

    destroying = true;
    LevelManager::THIS->FindMatches();
    if (!destroyRoutineStarted) StartRoutine(DestroyCor(options));
}

bool Item::AcceptsDestruction(const ExplodingPiece& exploding) const {
    if (exploding.item) return true;
    if (marmaladeTarget && marmaladeTarget->Active()) return true;
    if (exploding.identity != -1 && exploding.identity == combinationID) return false;
    return !dontDestroyOnThisMove && !needFall;
}

void Item::MarkDestroying() {
    destroying = true;
}

void Item::StopDestroy() {
    destroying = destroyNext = destroyRoutineStarted = false;
}

Routine Item::DestroyCor(DestroyOptions options) {
    destroyRoutineStarted = true;
    if (options.explodedItem.item) switchItem = options.explodedItem.item;
    SoundBase::PlayRandom(&SoundBase::destroy);
    const Vec2 position = Object().Position();
    if (options.explEffect || globalExplEffect) {
        Template::Load("Prefabs/Effects/Replace").Instantiate(position)->DestroyAfter(kReplaceEffectSeconds);
    }
    PulseHaptics();

    const bool isPlain = currentType == ItemsTypes::NONE && nextType == ItemsTypes::NONE;
    if (options.particles && (isPlain || currentType == ItemsTypes::SPIRAL)) {
        PlayAnimation("destroy");
        const bool spiral = currentType == ItemsTypes::SPIRAL;
        ShowSplash(spiral ? "FireworkSplashSpiral" : "FireworkSplash", position, spiral ? 0 : color());
    }
    LevelManager& level = *LevelManager::THIS;
    if (level.levelData->limitType == LIMIT::TIME && plusTimeObj) {
        std::exchange(plusTimeObj, nullptr)->GetComponent<PlusFiveBonus>()->Destroy();
    }

    if (options.showScore) level.ShowPopupScore(scoreForItem, position, color());
    level.AddScore(scoreForItem);
    Target::CheckItems({this});
    // The animator of the piece itself stays; only one on the picture would go.
    if (itemAnimTransform != &Object()) {
        if (const Ref<Animator> pictureAnimator = itemAnimTransform->GetComponent<Animator>())
            pictureAnimator->Remove();
    }

    co_await NextFrame();
    Destroy(this, nullptr);
}

void Item::SmoothDestroy() {
    if (Object().Active()) StartRoutine(SmoothDestroyCor());
}

Routine Item::SmoothDestroyCor() {
    PlayAnimation("destroy");
    if (currentType == ItemsTypes::MULTICOLOR) ShowSplash("FireworkSplashMulticolor", Object().Position());
    co_await Seconds(kFadeSeconds);
    if (square) square->SetItem({});
    HideSprites(true);
    DestroyBehaviour();
}

void Item::DestroyBehaviour() {
    if (Object().Active()) StartRoutine(DestroyDelay());
}

Routine Item::DestroyDelay() {
    if (nextType != ItemsTypes::NONE) {
        // A package holds all falling, its own included.
        if (currentType != ItemsTypes::PACKAGE) co_await WaitWhile([&] { return falling; });
        const bool winning = LevelManager::GetGameStatus() == GameState::PreWinAnimations;
        if (winning && ++finishBonusCounter >= kFinishBonusLimit) nextType = ItemsTypes::NONE;
        // Creates the pending kind on the cell, if it is still pending.
        ChangeType({.dontDestroyForThisCombine = true});
    }
    // Only a piece that still has its cell stays: one whose cell went to its new kind, or was cleared by its
    // own blast, would be left on the board without one.
    const bool keepsCell = square && square->item == this;
    if ((dontDestroyOnThisMove || dontDestroyForThisCombine) && keepsCell) co_return StopDestroy();
    OnDestroyItem();
}

void Item::OnDestroyItem() {
    const Ref<FieldBoard> board = field;
    square = nullptr;
    if (board) {
        for (const Ref<Square>& cell : board->squaresArray) {
            if (cell->item == this) cell->SetItem({});
        }
    }
    previousSquare = nullptr;
    tutorialItem = false;
    nextType = ItemsTypes::NONE;
    if (Object().ChildCount() > 0) {
        Object().Child(0)->SetLocalScale(kOne);
        Object().Child(0)->SetLocalPosition(kZero);
    }
    ObjectPooler::Instance->PutBack(&Object());
}

}  // namespace qb
