/*
 * Flies a copy of an object's picture to a position, spinning and shrinking on the way, and calls
 * back at the end. Create makes the scene object and enters the flight in the level manager's
 * animateItems; InitAnimation then gives it a renderer and starts the routine that moves it. That
 * routine also ends the flight: it destroys the object, calls back and takes the entry out of the
 * list. It reads linkObject before the first move, so the link has to be set between Create and
 * InitAnimation.
 */
#include "game/pieces/destruction/animate_items.h"

#include "engine/animation/curve.h"
#include "engine/base/random.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/pieces/colors/colorable_component.h"

namespace qb {
namespace {

constexpr int kSortingOrder = 10;
constexpr float kSpinDegreesPerSecond = -1000;

// A flight's progress runs from 0 to kEnd at a speed between these two, per second.
constexpr float kSlowest = 0.4f, kFastest = 0.6f;
// At the two speeds above, a flight lasts from 0.5 / 0.6, about 0.83 seconds, to 0.5 / 0.4, or
// 1.25 seconds.
constexpr float kEnd = 0.5f;
constexpr float kEndAcross = 0.4f;
// On the way the flight dips, or rises a little.
constexpr float kDipAt = 0.2f;
constexpr float kDeepestDip = -2, kHighestRise = 0.5f;

bool IsBigBlock(const Ref<SceneObject>& object) {
    const Ref<Square> block = object ? object->GetComponent<Square>() : nullptr;
    return block && glm::length(Vec2(block->sizeInSquares)) >= 2;
}

}  // namespace

Ref<AnimateItems> AnimateItems::Create() {
    const Ref<AnimateItems> flight = SceneObject::Create("Flight")->AddComponent<AnimateItems>();
    LevelManager::THIS->animateItems.push_back(flight);
    return flight;
}

void AnimateItems::InitAnimation(const SceneObject& obj, Vec2 pos, Vec2 scale, std::function<void()> callBack,
                                 Sprite sprite) {
    const Ref<SpriteRenderer> picture = Object().AddComponent<SpriteRenderer>();
    picture->sprite = sprite;
    if (!picture->sprite) {
        const Ref<IColorableComponent> colour = obj.GetComponent<IColorableComponent>();
        const Ref<SpriteRenderer> own = obj.GetComponent<SpriteRenderer>();
        if (colour && colour->directSpriteRenderer) {
            picture->sprite = colour->directSpriteRenderer->sprite;
        } else if (own) {
            picture->sprite = own->sprite;
        } else {
            picture->sprite = obj.GetComponentInChildren<SpriteRenderer>(Search::IncludeInactive)->sprite;
        }
    }
    picture->sortingLayer = SortingLayer::UI;
    picture->sortingOrder = kSortingOrder;
    Object().SetPosition(obj.Position());
    Object().SetLocalScale(scale);
    StartRoutine(StartAnimateIngredient(pos, std::move(callBack)));
}

Sprite AnimateItems::GetSprite() const {
    const Ref<SpriteRenderer> picture = GetComponent<SpriteRenderer>();
    return picture ? picture->sprite : Sprite();
}

Routine AnimateItems::StartAnimateIngredient(Vec2 pos, std::function<void()> callBack) {
    const Vec2 start = Object().Position();
    const Curve curveX({{0, start.x}, {kEndAcross, pos.x}});
    Curve curveY({{0, start.y}, {kEnd, pos.y}});
    curveY.AddKey(kDipAt, start.y + CosmeticRandom().Range(kDeepestDip, kHighestRise));

    // The turn waits for the flight, so its length is the rules' business.
    const float speed = RulesRandom().Range(kSlowest, kFastest);
    // A big block starts at half its scale, and then shrinks like the rest towards half of its
    // start: 1 becomes 0.5 and runs towards 0.25.
    const Vec2 startScale = Object().LocalScale() / (IsBigBlock(linkObject) ? 2.f : 1.f);
    const double startTime = Time::Now();
    for (float progress = 0; progress < kEnd; progress = Time::Since(startTime) * speed) {
        Object().SetPosition({curveX.Evaluate(progress), curveY.Evaluate(progress)});
        Object().SetLocalRotation(Time::Since(startTime) * kSpinDegreesPerSecond);
        Object().SetLocalScale(Lerp(startScale, startScale / 2.f, progress / kEnd));
        co_await FixedStep();
    }

    Object().Destroy();
    // The entry is still in animateItems during the callback, so whoever waits for the list to
    // empty goes on only after the callback has returned.
    if (callBack) callBack();
    std::erase(LevelManager::THIS->animateItems, this);
}

}  // namespace qb
