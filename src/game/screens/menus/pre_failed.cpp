/*
 * Runs the panel that asks whether to go on after a failure. SetFailed or SetBombFailed picks the
 * variant, OnEnable clears the last choice, and the first call of Continue or Close decides. The
 * game state changes only after the banner has played out and, when giving up with expired bombs,
 * after one of them has exploded.
 */
#include "game/screens/menus/pre_failed.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/pieces/kinds/item_time_bomb.h"

namespace qb {
namespace {

constexpr int kExtraBombTurns = 5;

bool IsTimedLevel() {
    return LevelManager::THIS->levelData->limitType == LIMIT::TIME;
}

void ContinueFailed() {
    LevelManager& level = *LevelManager::THIS;
    level.levelData->limit += IsTimedLevel() ? level.ExtraFailedSecs : level.ExtraFailedMoves;
}

void ContinueBomb() {
    for (const Ref<itemTimeBomb>& bomb : Scene::FindAll<itemTimeBomb>()) {
        // Expired or not, each bomb gains the turns: a timer at 0 goes to 5, one at 3 to 8.
        bomb->timer += kExtraBombTurns;
        bomb->InitItem();
    }
}

void EndLevel() {
    LevelManager::THIS->SetGameStatus(GameState::GameOver);
}

std::vector<Ref<itemTimeBomb>> ExpiredBombs() {
    std::vector<Ref<itemTimeBomb>> expired = Scene::FindAll<itemTimeBomb>();
    // Keeps the bombs at 0 or below; a timer of 1 has not run out.
    std::erase_if(expired, [](const Ref<itemTimeBomb>& bomb) { return bomb->timer >= 1; });
    return expired;
}

}  // namespace

void PreFailed::Describe(Fields& fields) {
    fields("spriteTime", spriteTime);
    fields("objects", objects);
}

void PreFailed::OnEnable() {
    decided = false;
    // Each showing starts at normal speed, whatever an earlier one left behind.
    GetComponent<Animator>()->speed = 1;
}

void PreFailed::SetFailed() {
    objects[0]->SetActive(true);
    objects[1]->SetActive(false);

    if (IsTimedLevel()) objects[0]->GetComponent<Image>()->sprite = spriteTime;
    objects[0]->Get("OutOfMoves").SetActive(!IsTimedLevel());
    objects[0]->Get("OutOfTime").SetActive(IsTimedLevel());
}

void PreFailed::SetBombFailed() {
    objects[0]->SetActive(false);
    objects[1]->SetActive(true);
}

bool PreFailed::IsFail() const {
    return objects[0]->ActiveSelf();
}

void PreFailed::Continue() {
    // The exchange sets the flag and returns its old value, so a repeated call, or one after
    // Close, adds nothing.
    if (std::exchange(decided, true)) return;
    if (IsFail()) ContinueFailed();
    // Runs for both variants, so bombs also gain turns when the limit was what ran out.
    ContinueBomb();
    AnimAction([] { LevelManager::THIS->SetGameStatus(GameState::Playing); });
}

// Bombs that have run out go off first, and the level ends with one of them.
void PreFailed::Close() {
    if (std::exchange(decided, true)) return;
    const std::vector<Ref<itemTimeBomb>> expired = ExpiredBombs();
    if (expired.empty()) return AnimAction(EndLevel);

    const Ref<itemTimeBomb> chosen = CosmeticRandom().Pick(expired);
    // Several bombs may explode, but only one reports its end, so EndLevel runs once. The
    // subscription is in place before the explosions start.
    chosen->OnExlodeAnimationFinished.Subscribe(chosen.Get(), EndLevel);
    AnimAction([] {
        // Looks the expired bombs up again when the banner is done instead of keeping the earlier
        // list.
        for (const Ref<itemTimeBomb>& bomb : ExpiredBombs()) bomb->ExlodeAnimation();
    });
}

void PreFailed::AnimAction(std::function<void()> call) {
    Animator& banner = *GetComponent<Animator>();
    // The wait below is reckoned in clip time, which matches real time only at speed 1.
    banner.speed = 1;
    // Waits for the rest of the clip: with a length of 3 seconds and 2 played, the call comes
    // after 1.
    CallAfter(banner.Length("bannerFailed") - banner.StateTime(), std::move(call));
}

}  // namespace qb
