/*
 * Fills in the results on the complete menu. ClearResults hides the stars, and two routines spread
 * the display over time: one lights the earned stars in turn, the other counts the score up.
 */
#include "engine/ui/graphics/label.h"
#include "game/flow/level_manager.h"
#include "game/screens/map/map_progress.h"
#include "game/screens/menus/animation_event_manager.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr float kStarInterval = 0.5f;
constexpr int kScoreStep = 500;  // a frame

SceneObject& Star(const SceneObject& menu, int number) {
    return menu.Get("Image/Star" + std::to_string(number));
}

void ShowScore(const SceneObject& menu, int score) {
    menu.Get("Image/Score").GetComponent<Label>()->text = std::to_string(score);
}

}  // namespace

void AnimationEventManager::ClearResults() {
    for (int number = 1; number <= kMostStars; ++number) Star(Object(), number).SetActive(false);
}

Routine AnimationEventManager::MenuComplete() {
    // With no stars the routine ends at once, without a sound.
    for (int number = 1; number <= LevelManager::THIS->stars; ++number) {
        Star(Object(), number).SetActive(true);
        // Stars count from 1 and their sounds from 0, so star 3 plays sound 2.
        SoundBase::Play(&SoundBase::star, number - 1);
        co_await Seconds(kStarInterval);
    }
}

Routine AnimationEventManager::MenuCompleteScoring() {
    for (int shown = 0; shown <= LevelManager::Score; shown += kScoreStep) {
        ShowScore(Object(), shown);
        co_await NextFrame();
    }
    // The loop stops at a multiple of the step, so the exact score is set last: 1200 shows as 0,
    // 500, 1000, then 1200.
    ShowScore(Object(), LevelManager::Score);
}

void AnimationEventManager::TargetCheck(bool check, int n) {
    // Exactly one of the target's two marks is left active.
    Object().Get("Image/TargetCheck" + std::to_string(n)).SetActive(check);
    Object().Get("Image/TargetUnCheck" + std::to_string(n)).SetActive(!check);
}

}  // namespace qb
