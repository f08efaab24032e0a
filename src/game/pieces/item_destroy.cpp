#include "engine/engine.h"
#include "engine/services/device.h"
#include "game/board/level/level_data.h"
#include "game/board/square.h"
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
    if (!Object().Active() || destroying || !square) return;
    if (IsCaged()) {
        square->DestroyBlock();
        return StopDestroy();
    }
    explodedItem = options.explodedItem;
    if (!AcceptsDestruction()) return StopDestroy();

    destroying = true;
    LevelManager::THIS->FindMatches();
    if (!std::exchange(destroyRoutineStarted, true)) StartRoutine(DestroyCor(options));
}

bool Item::AcceptsDestruction() const {
    if (!Explodable() || dontDestroyOnThisMove) return false;
    if (currentType == ItemsTypes::INGREDIENT && square->nextSquare) return false;
    if (marmaladeTarget && marmaladeTarget->Active()) return true;
    return explodedItem ? !dontDestroyForThisCombine : !needFall;
}

void Item::MarkDestroying() {
    destroying = destroyRoutineStarted = true;
}

void Item::StopDestroy() {
    destroying = destroyNext = destroyRoutineStarted = false;
}

Routine Item::DestroyCor(DestroyOptions options) {
    SoundBase::PlayRandom(&SoundBase::destroy);
    PulseHaptics();
    ShowBurst(options);
    if (plusTimeObj) std::exchange(plusTimeObj, nullptr)->GetComponent<PlusFiveBonus>()->Destroy();

    if (options.showScore) LevelManager::THIS->ShowPopupScore(scoreForItem, Object().Position(), color());
    LevelManager::THIS->AddScore(scoreForItem);
    Target::CheckItems({this});

    co_await NextFrame();
    Destroy(this, nullptr);
}

void Item::ShowBurst(const DestroyOptions& options) {
    const Vec2 position = Object().Position();
    if (options.explEffect) {
        Template::Load("Prefabs/Effects/Replace").Instantiate(position)->DestroyAfter(kReplaceEffectSeconds);
    }
    const bool isPlain = currentType == ItemsTypes::NONE && nextType == ItemsTypes::NONE;
    if (!options.particles || (!isPlain && currentType != ItemsTypes::SPIRAL)) return;
    PlayAnimation("destroy");
    ShowSplash(isPlain ? "FireworkSplash" : "FireworkSplashSpiral", position, isPlain ? color() : 0);
}

void Item::SmoothDestroy() {
    if (Object().Active()) StartRoutine(SmoothDestroyCor());
}

Routine Item::SmoothDestroyCor() {
    MarkDestroying();
    PlayAnimation("destroy");
    if (currentType == ItemsTypes::MULTICOLOR) ShowSplash("FireworkSplashMulticolor", Object().Position());
    co_await Seconds(kFadeSeconds);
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
        MarkDestroying();
        ChangeType({.dontDestroyForThisCombine = true});
    }
    OnDestroyItem();
}

void Item::OnDestroyItem() {
    if (square && square->item == this) square->SetItem({});
    ObjectPooler::Instance->PutBack(&Object());
}

}  // namespace qb
