#include "game/screens/tutorials/hand_tutorial.h"

#include "game/flow/level_manager.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// From the fingertip to the middle of the hand.
constexpr Vec2 kHandOffset{0.5f, -0.5f};
constexpr float kHandSpeed = 1;  // world units a second

}  // namespace

void HandTutorial::PrepareAnimateHand() {
    tipItem = AI::THIS->tipItem;
    vDirection = AI::THIS->vDirection;
    tipItem->tutorialUsableItem = true;
    LevelManager::THIS->tutorialTime = true;
    StartRoutine(AnimateHand());
}

void HandTutorial::OnDisable() {
    if (tipItem) tipItem->tutorialUsableItem = false;
    if (LevelManager::THIS) LevelManager::THIS->tutorialTime = false;
}

Routine HandTutorial::AnimateHand() {
    const float duration = glm::length(vDirection) / kHandSpeed;
    while (true) {
        const Vec2 start = tipItem->Object().Position() + kHandOffset;
        const double startTime = Time::Now();
        for (float progress = 0; progress < 1;) {
            progress = Time::Since(startTime) / duration;
            Object().SetPosition(Lerp(start, start + vDirection, progress), 0);
            co_await FixedStep();
        }
    }
}

}  // namespace qb
