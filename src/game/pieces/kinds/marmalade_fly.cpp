/*
 * Flies one marmalade fly from its launch to its hit. StartFly may claim a designer's target,
 * SetDirection starts the flight routine, and that routine hovers, searches, strikes and finally
 * hits through ReachItem. The claim stored on the target is what flies share: it keeps two of them
 * from choosing the same piece, and OnDisable gives it back. Both ways out of the routine, with or
 * without a target, end in DestroyMarmalade, which switches the object off.
 */
#include "game/pieces/kinds/marmalade_fly.h"

#include "engine/animation/ease.h"
#include "engine/base/random.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/kinds/item_marmalade.h"
#include "game/pieces/kinds/marmalade_utils.h"

namespace qb {
namespace {

constexpr float kHoverRadius = 3;
constexpr float kHoverScale = 1.5f;
constexpr float kStrikeScale = 1.2f;
constexpr float kStrikeSeconds = 0.4f;
constexpr float kSearchInterval = 0.01f;
constexpr int kFlyingOrder = 10;
// A fly that finds nothing to aim at for this long ends: the turn waits for its marmalade, and with no
// candidate on the board it would wait for good.
constexpr float kGiveUpSeconds = 3;

float ProgressSince(double start, float seconds) {
    // The clamp gives 0 for a start that is still ahead and exactly 1 once the time is up; the
    // loops below rely on both.
    return Clamp01(static_cast<float>(Time::Since(start)) / seconds);
}

// Whether the target is plain enough to be turned into the fly's bonus. A multicolor piece
// qualifies only while the setting that lets marmalade destroy it is off; striped pieces, packages
// and the like are hit as they are.
bool TakesOnKind(const Item& piece) {
    if (piece.currentType == ItemsTypes::MULTICOLOR) {
        return !LevelManager::THIS->AdditionalSettings.MulticolorDestroyByBoostAndMarmalade;
    }
    return piece.currentType == ItemsTypes::NONE || piece.currentType == ItemsTypes::TimeBomb;
}

}  // namespace

void MarmaladeFly::Describe(Fields& fields) {
    fields("explosionTemplate", explosionTemplate);
    fields("particles", particles);
    fields("animationTime", animationTime);
    fields("startDirection", startDirection);
}

void MarmaladeFly::OnCreate() {
    thisItem = Object().GetComponentInParent<ItemMarmalade>();
    pos = Object().LocalPosition();
    rot = Object().LocalRotation();
    scale = Object().LocalScale();
}

void MarmaladeFly::OnEnable() {
    if (particles) particles->SetActive(false);
    TargetItem = nullptr;
    setJelly = false;
    RestorePose();
}

void MarmaladeFly::OnDisable() {
    reachedTarget = false;
    // Gives the claim back, so that other flies may aim at the target again.
    if (TargetItem) TargetItem->SetMarmaladeTarget({});
    TargetItem = nullptr;
    // Stopped before the pose is restored, so that a waiting routine cannot move the fly
    // afterwards.
    flight.Stop();
    if (const Ref<SpriteRenderer> picture = Object().GetComponentInChildren<SpriteRenderer>()) {
        picture->sortingLayer = SortingLayer::Default;
        picture->sortingOrder = originSortingOrder;
    }
    RestorePose();
}

void MarmaladeFly::RestorePose() {
    Object().SetLocalPosition(pos);
    Object().SetLocalRotation(rot);
    Object().SetLocalScale(scale);
}

bool MarmaladeFly::ArgItems(const Item& item) {
    return item.Explodable() && !item.needFall && !item.falling && !item.destroying &&
           !item.JustCreatedItem();
}

void MarmaladeFly::StartFly() {
    if (particles) particles->SetActive(true);
    if (const Ref<SpriteRenderer> picture = Object().GetComponentInChildren<SpriteRenderer>()) {
        picture->sortingLayer = SortingLayer::FlyingItem;
        picture->sortingOrder = kFlyingOrder;
    }
    for (const Vec2i position : targets) {
        const Ref<Square> cell = thisItem->field->GetSquare(position.x, position.y);
        const Ref<Item> piece = cell ? cell->item : nullptr;
        // Once TargetItem is set this fails for the remaining positions, so only one piece is
        // claimed. Positions off the board or without a piece are passed over.
        if (piece && !piece->marmaladeTarget && !TargetItem) {
            TargetItem = piece;
            piece->SetMarmaladeTarget(&Object());
        }
    }
}

// Reseeds the rules' generator: every later draw of the game, the colours of new pieces among them, follows
// from the fly's identity.
void MarmaladeFly::SetDirection(Vec2 /*direction*/) {
    RulesRandom() = Random(static_cast<std::uint64_t>(Object().Id()));
    // The square root spreads the end points evenly over the disc instead of crowding them at its
    // centre. A draw of 0.25 gives 1.5, half the radius, which encloses a quarter of the area.
    const float distance = kHoverRadius * std::sqrt(RulesRandom().Value());
    const Vec2 end =
        thisItem->field->GetPosition() + Rotated(kRight, RulesRandom().Range(0.f, 360.f)) * distance;
    // A fly that has already ended would only hover unseen, and never search.
    if (Object().Active()) flight = StartRoutine(Hover(end));
}

// Up and away with a full turn, then over to somewhere near the middle of the board; there the search begins.
Routine MarmaladeFly::Hover(Vec2 end) {
    const Vec2 start = Object().Position(), apex = start - startDirection;
    const double startTime = Time::Now();
    for (float drift = 0; drift < 1;) {
        const float rise = ProgressSince(startTime, animationTime);
        // The second leg's start lies ahead during the first, so drift stays 0 until the rise is
        // done. With legs of 1.5 seconds, at 0.75 s rise is 0.5 and drift 0; at 2.25 s rise is 1
        // and drift 0.5.
        drift = ProgressSince(startTime + animationTime, animationTime);
        Object().SetPosition(Lerp(Lerp(start, apex, rise), end, drift));
        Object().SetLocalScale(Vec2(Lerp(scale.x, kHoverScale, rise)));
        Object().SetLocalRotation(rot + 360 * rise);
        co_await NextFrame();
    }
    if (Object().Active()) co_await Fly();
}

Routine MarmaladeFly::Fly() {
    // Starts as true to enter the loop once. Each lost target leads to a new search with its own
    // time limit; a search that finds nothing ends the fly without running its callback.
    for (bool lost = true; lost;) {
        co_await FindTargetLoop();
        if (!TargetItem) co_return DestroyMarmalade();
        co_await FlyToTarget(lost);
    }
    ReachItem();
}

Routine MarmaladeFly::FindTargetLoop() {
    const double startTime = Time::Now();
    // A target already claimed in StartFly skips the search the first time round.
    while (!TargetItem) {
        if (Time::Since(startTime) >= kGiveUpSeconds) co_return;
        FindTarget();
        co_await Seconds(kSearchInterval);
    }
}

void MarmaladeFly::FindTarget() {
    TargetItem = MarmaladeUtils::FindTarget(*thisItem->field, Object(), thisItem, setJelly);
    if (!TargetItem || TargetItem.As<Item>() == Ref<Item>(thisItem)) return;
    const Ref<SceneObject> claimant = TargetItem->GetMarmaladeTarget();
    // A claim held by another fly is not overwritten.
    if (!claimant || claimant == &Object()) TargetItem->SetMarmaladeTarget(&Object());
}

// A lost target keeps its claim; the search starts again from where the fly is.
Routine MarmaladeFly::FlyToTarget(bool& lost) {
    const Vec2 start = Object().Position(), startScale = Object().LocalScale();
    const double startTime = Time::Now();
    while (true) {
        // Checked anew in each pass, before the target is used, because the piece may have been
        // switched off or begun to be destroyed during the wait.
        if (CheckTargetUpdate()) {
            TargetItem = nullptr;
            lost = true;
            co_return;
        }
        const float progress = ProgressSince(startTime, kStrikeSeconds);
        // Read each frame, so the fly follows a piece that moves.
        const Vec2 goal = TargetItem->GetSceneObject()->Position();
        // This easing goes below 0 near the start and above 1 near the end. The unclamped form
        // keeps that, so the fly draws back first and overshoots before it settles.
        Object().SetPosition(LerpUnclamped(start, goal, Eased(Ease::InOutBack, progress)));
        Object().SetLocalScale(Lerp(startScale, Vec2(kStrikeScale), progress));
        if (progress == 1) break;
        co_await NextFrame();
    }
    lost = false;
}

// True when the target is lost. A cell without a piece is lost only when its object is inactive.
bool MarmaladeFly::CheckTargetUpdate() const {
    if (!TargetItem || !TargetItem->GetSceneObject()->Active()) return true;
    const Ref<Item> piece = TargetItem->GetItem();
    return piece && piece->destroying;
}

void MarmaladeFly::ReachItem() {
    if (!TargetItem || !TargetItem->GetSceneObject()->Active()) return DestroyMarmalade();
    if (const Ref<Item> piece = TargetItem.As<Item>()) {
        if (setJelly && piece->square) piece->square->SetType(SquareTypes::JellyBlock);
        reachedTarget = true;
        if (nextItemType != ItemsTypes::NONE && TakesOnKind(*piece)) {
            piece->SetNextType(nextItemType);
            // The lambda holds a copy of the callback rather than the fly, which is switched off
            // at the end of this method.
            const std::function<void()> onReached = callback;
            piece->ChangeType({.callback =
                                   [onReached](Ref<Item> bonus) {
                                       if (onReached) onReached();
                                       if (bonus) bonus->DestroyItem();
                                   },
                               .dontDestroyForThisCombine = false,
                               .destroyBlock = true});
            piece->DestroyItem();
        } else {
            if (callback) callback();
            piece->DestroyItem({.showScore = true, .explodedItem = Ref<Item>(thisItem)});
        }
    } else if (const Ref<Square> cell = TargetItem.As<Square>()) {
        // The blow comes before the jelly, so it lands on the block that the fly aimed at and not
        // on a cell already changed.
        cell->DestroyBlock();
        if (setJelly) cell->SetType(SquareTypes::JellyBlock);
        reachedTarget = true;
        if (callback) callback();
    }
    DestroyMarmalade();
}

void MarmaladeFly::DestroyMarmalade() {
    explosionTemplate.Instantiate(Object().Position());
    LevelManager::THIS->FindMatches();
    // Comes last: switching off leads to OnDisable, which drops the target, stops the flight and
    // puts the fly back in its starting pose. The explosion above needs the position from before
    // that.
    Object().SetActive(false);
}

}  // namespace qb
