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
    tipItem->tutorialUsableItem = true;
    LevelManager::THIS->tutorialTime = true;
    vDirection = AI::THIS->vDirection;
    // The move is taken only from this piece, so it is ringed where both pieces of the move are lifted.
    if (const Ref<SceneObject> mark = Object().Parent()->Find("Mark"))
        mark->SetPosition(tipItem->Object().Position());
    StartRoutine(AnimateHand());
}

// A piece picked just before the hand came is moved without a pick to clear this.
void HandTutorial::OnDisable() {
    if (tipItem) tipItem->tutorialUsableItem = false;
    if (LevelManager::THIS) LevelManager::THIS->tutorialTime = false;
}

Routine HandTutorial::AnimateHand() {
    while (true) {
        Object().SetPosition(tipItem->Object().Position());
        const Vec2 start = Object().Position() + kHandOffset;
        const Vec2 end = start + vDirection;
        const float distance = glm::length(end - start);
        const double startTime = Time::Now();
        for (float t = 0; t < 1;) {
            t = static_cast<float>(Time::Since(startTime)) * kHandSpeed / distance;
            Object().SetPosition(start + (end - start) * std::clamp(t, 0.f, 1.f), 0);
            co_await FixedStep();
        }
    }
}

}  // namespace qb
