#include "game/pieces/item.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/flow/input_handler.h"
#include "game/flow/level_manager.h"
#include "game/pieces/colors/bind_sorting_order.h"
#include "game/pieces/colors/colorable_component.h"

namespace qb {
namespace {

// One new piece in this many gets a plus-five marker.
constexpr int kPlusFiveOdds = 30;
constexpr int kPlusFiveOddsAtStart = 5;

Ref<Item> PieceOn(Ref<Square> cell) {
    return cell ? cell->item : nullptr;
}

}  // namespace

void SpawnAmountObj::Describe(Fields& fields) {
    fields("SpawnAmount", SpawnAmount);
}

void Item::Describe(Fields& fields) {
    fields("currentType", currentType);
    fields("Combinable", Combinable);
    fields("CombinableWithBonus", CombinableWithBonus);
    fields("DestroyByNeighbour", DestroyByNeighbour);
    fields("ActivateByExplosion", ActivateByExplosion);
    fields("StaticOnStart", StaticOnStart);
    fields("scoreForItem", scoreForItem);
    fields("SpawnAmount", SpawnAmount);
    fields("plusTime", plusTime);
    fields.Operation("SetAppeared", this, &Item::SetAppeared);
    fields.Operation("SetDissapeared", this, &Item::SetDissapeared);
}

void Item::OnCreate() {
    Object().name = fmt::format("item {}{}", EnumName(currentType), Id());
    colorableComponent = GetComponent<IColorableComponent>();
    anim = GetComponent<Animator>();
    itemAnimTransform = Object().Child(0);
    for (const auto& renderer : itemAnimTransform->GetComponentsInChildren<SpriteRenderer>()) {
        layers.push_back({renderer, renderer->sortingOrder});
    }
}

void Item::OnEnable() {
    for (const PictureLayer& layer : layers) layer.renderer->sortingOrder = layer.templateOrder;
    InitItem();
}

// Whichever way a piece leaves play, its next use must find nothing of this one.
void Item::OnDisable() {
    ++timesPooled;
    // Not through SetItem: the refill could hand this very object out again.
    if (square && square->item == this) square->item = nullptr;
    square = nullptr;
    field = nullptr;
    nextType = ItemsTypes::NONE;
    itemForEditor = nullptr;
    explodedItem = nullptr;
    tutorialUsableItem = false;
    if (plusTimeObj) plusTimeObj->Destroy();
    plusTimeObj = nullptr;
}

void Item::InitItem() {
    if (!Object().Active()) return;
    RestorePicture();
    destroying = destroyNext = destroyRoutineStarted = dontDestroyForThisCombine = false;
    dontDestroyOnThisMove = animationFinished = false;
    falling = needFall = dragThis = tutorialItem = false;
    previousSquare = nullptr;
    marmaladeTarget = nullptr;
    debugType = currentType;
}

void Item::OnUpdate() {
    if (debugType != currentType && currentType != ItemsTypes::INGREDIENT && nextType == ItemsTypes::NONE) {
        return SetType(debugType, {.dontDestroyForThisCombine = true});
    }
    if (!square) return;

    const LevelManager& level = *LevelManager::THIS;
    if (dragThis && !level.findMatchesStarted) {
        SwitchDirection(mousePos - InputHandler::Instance().GetMousePosition());
    }
    if (falling || level.gameStatus() == GameState::RegenLevel || field != level.field()) return;
    if (usedItem != this && usedItemSecond != this && nextType == ItemsTypes::NONE) CheckSquareBelow();
}

int Item::color() const {
    return colorableComponent ? colorableComponent->color : IColorableComponent::UniqueColorOf(*this);
}

void Item::SetColor(int value) {
    if (colorableComponent) colorableComponent->SetColor(value);
}

void Item::GenColor(IColorGenerator& colorGenerator) {
    if (colorableComponent) colorableComponent->RandomizeColor(colorGenerator);
    LevelManager::THIS->levelData->SetItemTarget(this);
}

void Item::CheckPlusFive() {
    const LevelManager& level = *LevelManager::THIS;
    if (currentType != ItemsTypes::NONE || level.levelData->limitType != LIMIT::TIME) return;
    const int odds = level.gameStatus() == GameState::PrepareGame ? kPlusFiveOddsAtStart : kPlusFiveOdds;
    if (RulesRandom().Range(0, odds) != 1) return;

    const auto hasMarker = [](const Ref<Square>& cell) { return cell->item && cell->item->plusTimeObj; };
    if (std::ranges::count_if(square->field->squaresArray, hasMarker) >= SpawnAmount.SpawnAmount) return;
    plusTimeObj = plusTime.Instantiate(itemAnimTransform);
    plusTimeObj->GetComponentInChildren<BindSortingOrder>()->sourceObject = GetSpriteRenderer();
}

Ref<Item> Item::GetLeftItem() const {
    return PieceOn(square->GetNeighborLeft());
}

Ref<Item> Item::GetTopItem() const {
    return PieceOn(square->GetNeighborTop());
}

bool Item::IsBottom() const {
    return square && square->IsBottom();
}

bool Item::IsPlaying() {
    return LevelManager::GetGameStatus() == GameState::Playing;
}

bool Item::IsCaged() const {
    return square && square->type == SquareTypes::WireBlock;
}

bool Item::IsOnJelly() const {
    return square && square->type == SquareTypes::JellyBlock;
}

}  // namespace qb
