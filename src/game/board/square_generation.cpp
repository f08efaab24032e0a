#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/board/field_board.h"
#include "game/board/level_in_play.h"
#include "game/board/targets/target_component.h"
#include "game/flow/object_pooler.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr float kPieceScale = 0.41f;
// A random ingredient comes once in (moves left / this) chances.
constexpr int kIngredientUrgency = 3;

Ref<SceneObject> TakeFromPool(std::string_view key) {
    return ObjectPooler::Instance->GetPooledObject(key);
}

void MarkIfGoal(Item& piece, const LevelData& level) {
    for (const auto& counter : level.TargetCounters) {
        const CollectingTypes action = counter->collectingAction;
        const bool countsPieces =
            action == CollectingTypes::Destroy || action == CollectingTypes::ReachBottom;
        if (countsPieces && counter->extraObject == piece.GetSprite())
            TargetComponent::Mark(piece.Object(), level);
    }
    TargetComponent::DropStale(piece.Object(), level);
}

bool PlayerHasTheBoard() {
    const GameState state = LevelManager::GetGameStatus();
    return state == GameState::Playing || state == GameState::Tutorial;
}

}  // namespace

Ref<Item> Square::GenItem(bool falling, ItemsTypes itemType, int color, const ItemForEditor* squareBlockItem,
                          bool noAnim) {
    if (IsNone() && !CanGoInto()) return {};
    const Ref<SceneObject> object = TakePiece(falling, itemType, squareBlockItem);
    if (!object) {
        LogError("there is no {} in pool ", EnumName(itemType));
        return {};
    }

    const Ref<Item> piece = object->GetComponent<Item>();
    const bool isBonus = itemType != ItemsTypes::NONE && itemType != ItemsTypes::INGREDIENT;
    if (isBonus && !noAnim) piece->PlayAnimation("bonus_appear");
    object->SetLocalScale(Vec2(kPieceScale));
    piece->square = this;
    piece->field = field;
    piece->CheckPlusFive();
    if (color == kRandomColor) {
        piece->GenColor(*field->colorGenerator);
    } else {
        piece->SetColor(color);
    }
    MarkIfGoal(*piece, LevelInPlay());

    const Vec2 upstream = falling ? GetReverseDirection() * field->squareHeight : kZero;
    object->SetPosition(Object().Position() + upstream, Item::kRestDepth);
    piece->needFall = falling;
    piece->SetJustCreatedItem(falling);
    if (!PlayerHasTheBoard() || !IsHaveFallingItemsAbove()) SetItem(piece);
    if (falling) piece->StartFalling();
    return piece;
}

Ref<SceneObject> Square::TakePiece(bool falling, ItemsTypes itemType, const ItemForEditor* placed) {
    if (itemType == ItemsTypes::INGREDIENT) {
        if (placed && placed->Item) return TakeFromPool(placed->Item.Name());
        return TakeFromPool(CurrentIngredientType == IngredientType::ingredient_01 ? "Ingredient1"
                                                                                   : "Ingredient2");
    }
    if (itemType != ItemsTypes::NONE) return TakeFromPool(EnumName(itemType));

    const LevelData& level = LevelInPlay();
    const bool onlyFromSpawners = level.generateIngredientOnlyFromSpawner && level.SpawnerExits;
    if (!placed && !IsObstacle() && falling == field->IngredientsByEditor && !onlyFromSpawners) {
        if (const Ref<SceneObject> ingredient = GetIngredientItem()) return ingredient;
    }
    return TakeFromPool("Item");
}

Ref<SceneObject> Square::GetIngredientItem() {
    const LevelData& level = LevelInPlay();
    const LevelData::Counters goals = level.GetOpenIngredientTargets();
    if (goals.empty()) return {};

    const Ref<TargetCounter> goal = RulesRandom().Pick(goals);
    const int mostAtOnce = goal->targetTemplate.GetComponent<Item>()->SpawnAmount.SpawnAmount;
    if (goal->CountUnderWay() >= std::min(mostAtOnce, goal->count) || IsBottom()) return {};
    if (RulesRandom().Range(0, level.limit / kIngredientUrgency) != 0) return {};
    return TakeFromPool(goal->targetTemplate.Name());
}

void Square::GenSpiral() {
    GenItem(false, ItemsTypes::SPIRAL);
}

Routine Square::CheckNullItem() {
    while (!item && CanGoInto() && !IsNone()) {
        if (isSpawnerPoint && !LevelInPlay().IsTotalTargetReached()) {
            DropFromSpawner();
        } else {
            GenItem();
        }
        if (!item) co_await EndOfFrame();
    }
}

}  // namespace qb
