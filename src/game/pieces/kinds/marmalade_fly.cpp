#include "game/pieces/kinds/marmalade_fly.h"

#include "engine/animation/ease.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/kinds/marmalade_utils.h"

namespace qb {
namespace {

constexpr float kHoverRadius = 3;
constexpr float kHoverScale = 1.5f;
constexpr float kStrikeScale = 1.2f;
constexpr float kStrikeSeconds = 0.4f;
constexpr float kSearchInterval = 0.01f;
constexpr float kGiveUpSeconds = 3;

float ProgressSince(double start, float seconds) {
    return Clamp01(Time::Since(start) / seconds);
}

bool TakesOnKind(const Item& piece) {
    if (piece.currentType == ItemsTypes::MULTICOLOR) {
        return !LevelManager::THIS->AdditionalSettings.MulticolorDestroyByBoostAndMarmalade;
    }
    return piece.currentType == ItemsTypes::NONE || piece.currentType == ItemsTypes::TimeBomb;
}

}  // namespace

void MarmaladeFly::Describe(Fields& fields) {
    fields("explosionTemplate", explosionTemplate);
    fields("animationTime", animationTime);
    fields("startDirection", startDirection);
}

void MarmaladeFly::StartFly(FlyOrders newOrders) {
    orders = std::move(newOrders);
    thisItem = Object().GetComponentInParent<Item>();
    Object().SetLocalPosition(kZero);
    Object().SetActive(true);
    TakePlacedTarget();
    StartRoutine(Fly());
}

void MarmaladeFly::TakePlacedTarget() {
    for (const Vec2i position : orders.targets) {
        const Ref<Square> cell = thisItem->field->GetSquare(position.x, position.y);
        if (cell && cell->item && !cell->item->marmaladeTarget) return Claim(cell->item);
    }
}

Routine MarmaladeFly::Fly() {
    co_await Hover();
    do {
        co_await FindTargetLoop();
        if (!TargetItem) co_return DestroyMarmalade();
        co_await FlyToTarget();
    } while (IsTargetLost());
    ReachItem();
    if (orders.callback) orders.callback();
    DestroyMarmalade();
}

// Up and away with a full turn, then over to somewhere near the middle of the board.
Routine MarmaladeFly::Hover() {
    const Vec2 start = Object().Position(), apex = start - startDirection, end = HoverPoint();
    const double startTime = Time::Now();
    for (float drift = 0; drift < 1;) {
        const float rise = Eased(Ease::OutQuad, ProgressSince(startTime, animationTime));
        drift = Eased(Ease::InOutSine, ProgressSince(startTime + animationTime, animationTime));
        Object().SetPosition(Lerp(Lerp(start, apex, rise), end, drift));
        Object().SetLocalScale(Vec2(Lerp(1.f, kHoverScale, rise)));
        Object().SetLocalRotation(360 * rise);
        co_await NextFrame();
    }
}

// From a generator of its own: the point sways the choice of target, so it has to repeat with the game, but a
// launch must not disturb the refills.
Vec2 MarmaladeFly::HoverPoint() const {
    const Square& cell = *thisItem->square;
    std::uint64_t seed = 0;
    for (const int part : {LevelManager::THIS->moveID, cell.row, cell.col, Object().SiblingIndex()}) {
        seed = seed << 8 | part;
    }
    Random random(seed);
    const float distance = kHoverRadius * std::sqrt(random.Value());
    return thisItem->field->GetPosition() + Rotated(kRight, random.Range(0.f, 360.f)) * distance;
}

Routine MarmaladeFly::FindTargetLoop() {
    if (IsTargetLost()) ReleaseTarget();
    const double startTime = Time::Now();
    while (!TargetItem && Time::Since(startTime) < kGiveUpSeconds) {
        Claim(MarmaladeUtils::FindTarget(*thisItem->field, Object(), orders.setJelly));
        co_await Seconds(kSearchInterval);
    }
}

Routine MarmaladeFly::FlyToTarget() {
    const Vec2 start = Object().Position(), startScale = Object().LocalScale();
    const double startTime = Time::Now();
    while (!IsTargetLost()) {
        const float progress = ProgressSince(startTime, kStrikeSeconds);
        const Vec2 goal = TargetItem->GetSceneObject()->Position();
        Object().SetPosition(LerpUnclamped(start, goal, Eased(Ease::InOutBack, progress)));
        Object().SetLocalScale(Lerp(startScale, Vec2(kStrikeScale), progress));
        if (progress == 1) co_return;
        co_await NextFrame();
    }
}

void MarmaladeFly::Claim(Ref<IMarmaladeTargetable> target) {
    TargetItem = target;
    if (target) target->SetMarmaladeTarget(&Object());
}

void MarmaladeFly::ReleaseTarget() {
    if (TargetItem && TargetItem->GetMarmaladeTarget() == &Object()) TargetItem->SetMarmaladeTarget({});
    TargetItem = nullptr;
}

// A piece that has been through the pool no longer carries the claim.
bool MarmaladeFly::IsTargetLost() const {
    if (!TargetItem || !TargetItem->GetSceneObject()->Active()) return true;
    const Ref<Item> piece = TargetItem->GetItem();
    return TargetItem->GetMarmaladeTarget() != &Object() || (piece && piece->destroying);
}

void MarmaladeFly::ReachItem() {
    if (const Ref<Item> piece = TargetItem.As<Item>()) return HitPiece(*piece);
    const Ref<Square> cell = TargetItem.As<Square>();
    cell->DestroyBlock();
    if (orders.setJelly) cell->SetType(SquareTypes::JellyBlock);
}

void MarmaladeFly::HitPiece(Item& piece) {
    if (orders.setJelly) piece.square->SetType(SquareTypes::JellyBlock);
    if (orders.nextItemType != ItemsTypes::NONE && TakesOnKind(piece)) {
        piece.SetType(orders.nextItemType, {.callback = [](Ref<Item> bonus) { bonus->DestroyItem(); }});
    } else {
        piece.DestroyItem({.showScore = true, .explodedItem = thisItem});
    }
}

void MarmaladeFly::DestroyMarmalade() {
    explosionTemplate.Instantiate(Object().Position());
    LevelManager::THIS->FindMatches();
    Object().SetActive(false);
}

}  // namespace qb
