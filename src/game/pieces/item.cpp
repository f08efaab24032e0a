#include "game/pieces/item.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/board/square.h"
#include "game/flow/input_handler.h"
#include "game/flow/level_manager.h"
#include "game/pieces/colors/bind_sorting_order.h"
#include "game/pieces/colors/colorable_component.h"

namespace qb {
namespace {

// One new piece in this many gets a plus-five marker.
constexpr int kPlusFiveOdds = 30;
constexpr int kPlusFiveOddsAtStart = 5;
// A new bonus is shielded from blasts until a check, every kCheckInterval, finds the shield and lifts it
// kProtectionSeconds later.
constexpr float kCheckInterval = 0.3f;
constexpr float kProtectionSeconds = 0.5f;
// Until the picture is in place.
constexpr float kAnimAwakeDelay = 0.1f;
constexpr std::string_view kBonusIdle = "package_idle";

Ref<Item> PieceOn(Ref<Square> cell) {
    return cell ? cell->item : nullptr;
}

bool TakesMoves() {
    const GameState state = LevelManager::GetGameStatus();
    return state == GameState::Playing || state == GameState::Tutorial;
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

ExplodingPiece::ExplodingPiece(Item* piece) : ExplodingPiece(Ref<Item>(piece)) {}

ExplodingPiece::ExplodingPiece(const Ref<Item>& piece) : item(piece), identity(piece ? piece->Id() : -1) {}

void Item::OnCreate() {
    Object().name = fmt::format("item {}{}", EnumName(currentType), Id());
    colorableComponent = GetComponent<IColorableComponent>();
    anim = GetComponent<Animator>();
    itemAnimTransform = Object().ChildCount() > 0 ? Object().Child(0) : Ref<SceneObject>(&Object());
    defaultTransformPosition = itemAnimTransform->LocalPosition();
    defaultTransformScale = itemAnimTransform->LocalScale();
    defaultTransformRotation = itemAnimTransform->LocalRotation();
    for (const auto& renderer : itemAnimTransform->GetComponentsInChildren<SpriteRenderer>()) {
        layers.push_back({renderer, renderer->sortingOrder});
    }
}

void Item::OnEnable() {
    // The use before may have left it drawn above others, as a bonus that led a combination is.
    for (const PictureLayer& layer : layers) layer.renderer->sortingOrder = layer.templateOrder;
    if (anim && currentType == ItemsTypes::PACKAGE) anim->SetBool(kBonusIdle, true);
    if (anim && currentType == ItemsTypes::INGREDIENT) {
        anim->SetBool("ingredient_idle", true);
        anim->SetFloat("ingredient_offset", CosmeticRandom().Value());
    }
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
    // Our animator leaves the picture wherever its state had it when the object goes inactive. Put back at
    // rest here, the picture does not make the next InitItem hold the animator back and run again 0.1 s
    // later, which would end a fall under way.
    itemAnimTransform->SetLocalPosition(defaultTransformPosition);
    itemAnimTransform->SetLocalRotation(defaultTransformRotation);
    itemAnimTransform->SetLocalScale(defaultTransformScale);
    // Hide takes only the picture away, where the platform would deactivate the piece: the pool hands the
    // piece out shown, as it would there.
    if (itemAnimTransform != &Object()) itemAnimTransform->SetActive(true);
}

void Item::InitItem() {
    if (!Object().Active()) return;
    if (anim) anim->Rebind();
    destroyRoutineStarted = false;
    // The picture is still being moved into place: the animator waits for it.
    const Ref<SceneObject> picture = Object().Find("Sprite");
    const bool displaced = picture && picture->LocalPosition() != kZero;
    if (anim) anim->SetEnabled(false);
    if (Object().ChildCount() > 0) {
        Object().Child(0)->SetLocalScale(kOne);
        Object().Child(0)->SetLocalPosition(kZero);
    }

    globalExplEffect = false;
    StartRoutine(PeriodicCheck());
    for (const auto& renderer : Object().GetComponentsInChildren<SpriteRenderer>())
        renderer->SetEnabled(true);

    destroying = falling = destroyNext = tutorialItem = dragThis = false;
    previousSquare = nullptr;
    fallingID = 0;
    switchDirection = kZero;
    debugType = currentType;

    ResetAnimTransform();
    if (anim) anim->SetEnabled(true);
    marmaladeTarget = nullptr;
    combinationID = -1;
    if (displaced) {
        if (anim) anim->SetEnabled(false);
        CallAfter(kAnimAwakeDelay, [this] { AnimAwake(); });
    }
}

void Item::AnimAwake() {
    if (anim) anim->SetEnabled(true);
    InitItem();
}

Routine Item::PeriodicCheck() {
    while (true) {
        co_await Seconds(kCheckInterval);
        if (!dontDestroyForThisCombine) continue;
        co_await Seconds(kProtectionSeconds);
        dontDestroyForThisCombine = false;
    }
}

void Item::OnFirstFrame() {
    if (nextType == ItemsTypes::NONE) return;
    if (square) Object().SetPosition(square->Object().Position(), kRestDepth);
    falling = false;
}

void Item::OnUpdate() {
    if (currentType != ItemsTypes::INGREDIENT && currentType != debugType && nextType == ItemsTypes::NONE) {
        SetNextType(debugType);
        ChangeType({.dontDestroyForThisCombine = true});
        DestroyItem({.particles = true});
    }

    const LevelManager& level = *LevelManager::THIS;
    // The clock can end the level under the player's finger; the drag makes no move after that.
    if (dragThis && !TakesMoves()) EndDrag();
    if (dragThis && !level.findMatchesStarted) {
        deltaPos = InputHandler::Instance().GetMouseDelta();
        if (switchDirection == kZero) {
            const auto [first, second] = SwitchDirection(deltaPos);
            usedItem = first;
            usedItemSecond = second;
        }
    }
    if (falling || !square || level.gameStatus() == GameState::RegenLevel) return;
    if (field == level.field() && usedItem != this && usedItemSecond != this &&
        nextType == ItemsTypes::NONE) {
        CheckSquareBelow();
    }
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
    const int odds = level.gameStatus() == GameState::PrepareGame ? kPlusFiveOddsAtStart : kPlusFiveOdds;
    const int roll = RulesRandom().Range(0, odds);
    if (currentType != ItemsTypes::NONE || roll != 1 || level.levelData->limitType != LIMIT::TIME) return;

    const auto hasMarker = [](const Ref<Square>& cell) { return cell->item && cell->item->plusTimeObj; };
    if (std::ranges::count_if(square->field->squaresArray, hasMarker) >= SpawnAmount.SpawnAmount) return;
    // On the picture, which is what Hide takes away.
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
