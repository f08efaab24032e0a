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
// Fractions of the way per second: one leg takes 0.2 s.
constexpr float kSpeed = 5;
constexpr float kDraggedDepth = -0.3f;
constexpr int kLeadingBonusOrder = 3;
constexpr int kLastPriority = 100;

bool HasMulticolor(const Item& first, const Item& second) {
    return first.currentType == ItemsTypes::MULTICOLOR || second.currentType == ItemsTypes::MULTICOLOR;
}

bool CombinesWithBonus(const Item& item) {
    return item.currentType != ItemsTypes::NONE && item.CombinableWithBonus;
}

int PatternPriority(const Item& item) {
    const Ref<ItemCombineBehaviour> patterns = item.GetComponent<ItemCombineBehaviour>();
    return patterns ? patterns->priority : kLastPriority;
}

void PayForSwap(LevelManager& level) {
    if (level.ActivatedBoostType() == BoostType::FreeMove) return level.SetActivatedBoost({});
    if (level.levelData->limitType == LIMIT::MOVES) --level.levelData->limit;
    ++level.moveID;
}

Routine GlideToCell(Ref<Item> item) {
    const Vec2 from = item->Object().Position();
    const double start = Time::Now();
    for (float fraction = 0; fraction < 1;) {
        co_await FixedStep();
        if (!item || !item->square) co_return;
        fraction = Clamp01(static_cast<float>(Time::Now() - start) * kSpeed);
        item->Object().SetPosition(Lerp(from, item->square->Object().Position(), fraction), Item::kRestDepth);
    }
}

Routine PauseAfterMatch() {
    co_await WaitForSecCustom();
}

// Each fixed step, until the whole way is covered. The partner, when it moves, goes the other way.
Routine Slide(Ref<Item> dragged, Ref<Item> partner, Vec2 from, Vec2 to) {
    const double start = Time::Now();
    for (float fraction = 0; fraction < 1;) {
        co_await FixedStep();
        if (!dragged) co_return;
        fraction = Clamp01(static_cast<float>(Time::Now() - start) * kSpeed);
        dragged->Object().SetPosition(Lerp(from, to, fraction), kDraggedDepth);
        if (partner) partner->Object().SetPosition(Lerp(to, from, fraction), Item::kRestDepth);
    }
}

}  // namespace

// There is one pointer: a press begins a drag and ends the one before, and a release ends the drag of the
// piece that it pressed, whichever piece the level last saw touched. An earlier piece left dragged would swap
// at the next quick movement together with the one being dragged.
void Item::BeginDrag(Vec2 pointer) {
    if (pressedItem && pressedItem != this) pressedItem->EndDrag();
    mousePos = pointer;
    dragThis = true;
    deltaPos = kZero;
    pressedItem = this;
}

void Item::EndDrag() {
    for (const Ref<Item>& item : {Ref<Item>(this), std::exchange(pressedItem, nullptr)}) {
        if (!item) continue;
        item->dragThis = false;
        item->switchDirection = kZero;
    }
}

std::pair<Ref<Item>, Ref<Item>> Item::SwitchDirection(Vec2 delta) {
    deltaPos = delta;
    if (glm::length(delta) <= kShortestDrag) return {};
    LevelManager& level = *LevelManager::THIS;
    level.SetDragBlocked(true);
    switchItem = nullptr;

    const Vec2 reach = glm::abs(delta);
    if (reach.x > reach.y) switchDirection.x = delta.x > 0 ? 1 : -1;
    if (reach.x < reach.y) switchDirection.y = delta.y > 0 ? 1 : -1;

    if (switchDirection.x > 0) {
        neighborSquare = square->GetNeighborLeft();
    } else if (switchDirection.x < 0) {
        neighborSquare = square->GetNeighborRight();
    } else if (switchDirection.y > 0) {
        neighborSquare = square->GetNeighborBottom();
    } else if (switchDirection.y < 0) {
        neighborSquare = square->GetNeighborTop();
    }
    if (neighborSquare) switchItem = neighborSquare->item;

    if (switchItem && switchItem->square && switchItem->square->GetSubSquare()->CanGoOut()) {
        level.StartRoutine(Switching());
    } else {
        ResetDrag();
    }
    return {this, switchItem};
}

// Runs on the level controller, since it outlasts the piece.
Routine Item::Switching() {
    if (switchDirection == kZero || !neighborSquare) {
        if (switchDirection == kZero && !neighborSquare) ResetDrag();
        co_return;
    }
    const ItemInPlay dragged(this);
    const Ref<Item> partner = switchItem;
    const Ref<Square> home = square, away = neighborSquare;
    // From its cell, not from where it is drawn: the idle sway may have it a little off, and the partner
    // would be left that far off its own cell.
    const Vec2 start = home->Object().Position(), target = away->Object().Position();

    away->SetItem(this);
    home->SetItem(partner);
    partner->square = home;
    square = away;
    std::vector<Combine> combines = GetMatchesAround();
    for (Combine& combine : partner->GetMatchesAround()) combines.push_back(std::move(combine));

    co_await Slide(this, HasMulticolor(*this, *partner) ? nullptr : partner, start, target);
    // The level was left meanwhile.
    if (!dragged.Get()) co_return;

    const bool freeMove = LevelManager::THIS->ActivatedBoostType() == BoostType::FreeMove;
    // The level may have been decided while the pieces slid: a move then would spend a move that is not
    // left, and change the board under the level's end.
    using enum GameState;
    const GameState state = LevelManager::GetGameStatus();
    const bool decided = state == PreFailed || state == BombFailed || state == GameOver ||
                         state == PreWinAnimations || state == Win;
    if (!decided && IsSwitchAccepted(*partner, !combines.empty(), freeMove)) {
        co_await AcceptSwap(partner, std::move(combines));
        // The piece stands there now: a diagonal drag, which picks no side and falls back on this cell, would
        // swap the piece with itself and leave the board closed.
        if (dragged.Get()) neighborSquare = nullptr;
        // No swap runs now: a partner left over a hole by the match falls within this turn, and does not
        // wait for the turn's end and start another.
        usedItem = usedItemSecond = nullptr;
        co_return;
    }

    home->SetItem(this);
    away->SetItem(partner);
    square = home;
    partner->square = away;
    SoundBase::Play(&SoundBase::wrongMatch);
    co_await Slide(this, partner, target, start);
    if (dragged.Get()) ResetDrag();
}

void Item::ResetDrag() {
    dragThis = false;
    usedItem = usedItemSecond = nullptr;
    if (square) Object().SetPosition(square->Object().Position(), kRestDepth);
    switchDirection = kZero;
    if (switchItem && neighborSquare) {
        switchItem->Object().SetPosition(neighborSquare->Object().Position(), kRestDepth);
    }
    neighborSquare = nullptr;
    switchItem = nullptr;
    LevelManager::THIS->SetDragBlocked(false);
}

Routine Item::AcceptSwap(Ref<Item> partner, std::vector<Combine> combines) {
    const Ref<LevelManager> level = LevelManager::THIS;
    const Ref<FieldBoard> board = field;
    PayForSwap(*level);
    level->lastDraggedItem = this;
    level->lastSwitchedItem = partner;

    const ItemInPlay first(this), second(partner);
    // With a multicolour only the dragged piece slid. A partner that nothing sets off would stay drawn on the
    // cell it has left.
    if (HasMulticolor(*this, *partner)) partner->StartRoutine(GlideToCell(partner));
    BonusesAnimation(this, partner);
    co_await WaitWhile([&] { return level->StopFall(); });
    // The level was left meanwhile.
    if (!first.Get() || !second.Get()) co_return;
    Check(this, partner);

    std::vector<Ref<Item>> matched;
    for (const Combine& combine : combines) {
        // A piece that the combination has already sent back to its pool takes no kind: the next use of the
        // object would carry it.
        if (combine.nextType != ItemsTypes::NONE) {
            if (combine.color == color()) {
                if (first.Get()) SetNextType(combine.nextType);
            } else if (combine.color == partner->color()) {
                if (second.Get()) partner->SetNextType(combine.nextType);
            }
        }
        matched.insert(matched.end(), combine.items.begin(), combine.items.end());
    }
    if (!(CombinesWithBonus(*this) && CombinesWithBonus(*partner))) {
        const Delays delays{.after = PauseAfterMatch};
        co_await WaitWhileDestroyPipeline(matched, delays);
        level->FindMatches();
    }
    ItemIngredient::CollectFromBottom();
    CheckAndChangeTypes(board);
}

void Item::BonusesAnimation(Ref<Item> item1, Ref<Item> item2) {
    if (!item1->Combinable || !item2->Combinable || !item1->CombinableWithBonus ||
        !item2->CombinableWithBonus) {
        return;
    }
    const bool multicolor = HasMulticolor(*item1, *item2);
    if (!multicolor && (item1->currentType == ItemsTypes::NONE || item2->currentType == ItemsTypes::NONE)) {
        return;
    }
    if (!multicolor) Object().AddComponent<GameBlocker>();
    const Ref<Item> leading = PatternPriority(*item2) < PatternPriority(*item1) ? item2 : item1;
    if (const Ref<SpriteRenderer> picture = leading->GetSpriteRenderer()) {
        picture->sortingOrder = kLeadingBonusOrder;
    }
}

// The board is the dragged piece's, which may have gone back to its pool by now.
void Item::CheckAndChangeTypes(Ref<FieldBoard> board) {
    if (!IsPlaying() || !board) return;
    for (const Ref<Item>& item : board->GetItems()) {
        if (item->NextType() != ItemsTypes::NONE) item->ChangeType({.dontDestroyForThisCombine = true});
    }
}

}  // namespace qb
