#include "engine/animation/ease.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_waits.h"
#include "game/pieces/destruction/destroying_pipeline.h"
#include "game/pieces/game_blocker.h"
#include "game/pieces/item.h"
#include "game/pieces/kinds/item_ingredient.h"
#include "game/pieces/matching/combine.h"
#include "game/pieces/matching/item_combine_behaviour.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr float kShortestDrag = 0.1f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kDraggedDepth = -0.3f;
constexpr int kLeadingBonusOrder = 3;
constexpr int kLastPriority = 100;

// Zero for a drag that is exactly diagonal.
Vec2 SideOfDrag(Vec2 delta) {
    const Vec2 reach = glm::abs(delta);
    if (reach.x > reach.y) return delta.x > 0 ? kLeft : kRight;
    if (reach.x < reach.y) return delta.y > 0 ? kDown : kUp;
    return kZero;
}

bool HasMulticolor(const Item& first, const Item& second) {
    return first.currentType == ItemsTypes::MULTICOLOR || second.currentType == ItemsTypes::MULTICOLOR;
}

bool IsBonusPair(const Item& first, const Item& second) {
    const auto combines = [](const Item& item) {
        return item.currentType != ItemsTypes::NONE && item.CombinableWithBonus;
    };
    return combines(first) && combines(second);
}

int PatternPriority(const Item& item) {
    const Ref<ItemCombineBehaviour> patterns = item.GetComponent<ItemCombineBehaviour>();
    return patterns ? patterns->priority : kLastPriority;
}

float SlideProgress(double start) {
    return Eased(Ease::InOutQuad, Clamp01(Time::Since(start) / kSlideSeconds));
}

Routine GlideToCell(Ref<Item> item) {
    const Vec2 from = item->Object().Position();
    const double start = Time::Now();
    while (Time::Since(start) < kSlideSeconds) {
        co_await NextFrame();
        item->Object().SetPosition(Lerp(from, item->square->Object().Position(), SlideProgress(start)));
    }
}

void PayForSwap(LevelManager& level) {
    if (level.ActivatedBoostType() == BoostType::FreeMove) return level.SetActivatedBoost({});
    if (level.levelData->limitType == LIMIT::MOVES) --level.levelData->limit;
    ++level.moveID;
}

void MarkCarrier(const Combine& combine, Ref<Item> dragged, Ref<Item> partner) {
    if (combine.nextType == ItemsTypes::NONE) return;
    for (const Ref<Item>& item : {dragged, partner}) {
        if (item && item->color() == combine.color) return item->SetNextType(combine.nextType);
    }
}

Routine PauseAfterMatch() {
    co_await WaitForSecCustom();
}

}  // namespace

void Item::BeginDrag(Vec2 pointer) {
    mousePos = pointer;
    dragThis = true;
}

void Item::EndDrag() {
    dragThis = false;
}

void Item::SwitchDirection(Vec2 delta) {
    if (glm::length(delta) <= kShortestDrag) return;
    EndDrag();

    // The pointer may have been held while the level moved on.
    LevelManager& level = *LevelManager::THIS;
    const bool playing =
        level.gameStatus() == GameState::Playing || level.gameStatus() == GameState::Tutorial;
    const Vec2 side = SideOfDrag(delta);
    if (!playing || level.DragBlocked() || side == kZero) return;

    const Ref<Square> neighborSquare = square->GetNeighbor(side);
    if (!neighborSquare || !neighborSquare->item || !neighborSquare->CanGoOut()) return;
    level.SetDragBlocked(true);
    usedItem = this;
    usedItemSecond = neighborSquare->item;
    level.StartRoutine(Switching(neighborSquare->item));
}

// Runs on the level controller, since it outlasts the piece.
Routine Item::Switching(Ref<Item> partner) {
    const ItemInPlay dragged(this);
    const Vec2 home = square->Object().Position(), away = partner->square->Object().Position();

    ExchangeCells(*partner);
    std::vector<Combine> combines = GetMatchesAround();
    for (Combine& combine : partner->GetMatchesAround()) combines.push_back(std::move(combine));
    co_await Slide(partner, home, away);
    if (!dragged.Get()) co_return;

    const bool freeMove = LevelManager::THIS->ActivatedBoostType() == BoostType::FreeMove;
    if (IsSwitchAccepted(*partner, !combines.empty(), freeMove)) {
        co_await AcceptSwap(partner, std::move(combines));
        usedItem = usedItemSecond = nullptr;
        co_return;
    }
    ExchangeCells(*partner);
    SoundBase::Play(&SoundBase::wrongMatch);
    co_await Slide(partner, away, home);
    ResetDrag();
}

void Item::ResetDrag() {
    usedItem = usedItemSecond = nullptr;
    LevelManager::THIS->SetDragBlocked(false);
}

void Item::ExchangeCells(Item& partner) {
    std::swap(square, partner.square);
    square->SetItem(this);
    partner.square->SetItem(&partner);
}

// The partner goes the opposite way, unless a multicolour is in the swap.
Routine Item::Slide(Ref<Item> partner, Vec2 from, Vec2 to) {
    const double start = Time::Now();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress = SlideProgress(start);
        Object().SetPosition(Lerp(from, to, progress), progress < 1 ? kDraggedDepth : kRestDepth);
        if (!HasMulticolor(*this, *partner)) partner->Object().SetPosition(Lerp(to, from, progress));
    }
}

Routine Item::AcceptSwap(Ref<Item> partner, std::vector<Combine> combines) {
    const Ref<LevelManager> level = LevelManager::THIS;
    PayForSwap(*level);
    level->lastDraggedItem = this;
    level->lastSwitchedItem = partner;
    co_await WaitWhile([&] { return level->StopFall(); });

    const ItemInPlay first(this), second(partner);
    const bool bonusPair = IsBonusPair(*this, *partner);
    BonusesAnimation(*partner);
    if (HasMulticolor(*this, *partner)) partner->StartRoutine(GlideToCell(partner));
    Check(this, partner);

    Items matched;
    for (const Combine& combine : combines) {
        MarkCarrier(combine, first.Get(), second.Get());
        matched.insert(matched.end(), combine.items.begin(), combine.items.end());
    }
    const Delays delays{.after = PauseAfterMatch};
    if (!bonusPair) co_await WaitWhileDestroyPipeline(matched, delays);
    level->FindMatches();
    ItemIngredient::CollectFromBottom();
    CheckAndChangeTypes();
}

void Item::BonusesAnimation(Item& partner) {
    if (!HasMulticolor(*this, partner)) {
        if (!IsBonusPair(*this, partner)) return;
        Object().AddComponent<GameBlocker>();
    }
    const Item& leading = PatternPriority(partner) < PatternPriority(*this) ? partner : *this;
    leading.GetSpriteRenderer()->sortingOrder = kLeadingBonusOrder;
}

// A carrier that is being destroyed changes by itself, when its own blast is over.
void Item::CheckAndChangeTypes() {
    if (!IsPlaying()) return;
    for (const Ref<Item>& item : LevelManager::THIS->field()->GetItems()) {
        item->ChangeType({.dontDestroyForThisCombine = true});
    }
}

}  // namespace qb
