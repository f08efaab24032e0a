#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/sprites/sprite_renderer.h"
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

// By the picture that the pooled piece still shows from its last use, before it is coloured.
void MarkIfGoal(Item& piece, const LevelData& level) {
    const Ref<SpriteRenderer> renderer = piece.GetSpriteRenderer();
    if (!renderer) return;
    for (const auto& counter : level.TargetCounters) {
        const CollectingTypes action = counter->collectingAction;
        const bool countsPieces =
            action == CollectingTypes::Destroy || action == CollectingTypes::ReachBottom;
        if (countsPieces && counter->extraObject == renderer->sprite)
            TargetComponent::Mark(piece.Object(), level);
    }
    // A mark of an earlier level would count this piece for a goal of this one.
    TargetComponent::DropStale(piece.Object(), level);
}

}  // namespace

Ref<Item> Square::GenItem(bool falling, ItemsTypes itemType, int color, const ItemForEditor* squareBlockItem,
                          bool noAnim) {
    if (IsNone() && !CanGoInto()) return {};
    const LevelData& level = LevelInPlay();
    Ref<SceneObject> object;
    if (itemType != ItemsTypes::NONE) {
        object = TakeFromPool(EnumName(itemType));
        if (object && !noAnim && object->GetComponent<Item>()->anim)
            object->GetComponent<Item>()->PlayAnimation("bonus_appear");
    } else {
        const bool spawnersOnly = level.generateIngredientOnlyFromSpawner && level.SpawnerExits;
        if (level.IsTargetByActionExist(CollectingTypes::ReachBottom) && !IsObstacle() &&
            falling == field->IngredientsByEditor && !spawnersOnly) {
            object = GetIngredientItem();
        }
        if (!object) object = TakeFromPool("Item");
    }
    if (!object) {
        if (squareBlockItem) object = TakeFromPool(squareBlockItem->Item.Name());
        if (itemType == ItemsTypes::INGREDIENT && level.SpawnerExits) {
            // The piece taken for the level's own ingredient goes back, or it would stay out on no cell.
            if (object) ObjectPooler::Instance->PutBack(object);
            object = TakeFromPool(CurrentIngredientType == IngredientType::ingredient_01 ? "Ingredient1"
                                                                                         : "Ingredient2");
        }
    }
    if (!object) {
        LogError("there is no {} in pool ", EnumName(itemType));
        return {};
    }

    const Ref<Item> piece = object->GetComponent<Item>();
    object->SetLocalScale(Vec2(kPieceScale));
    if (const Ref<SpriteRenderer> renderer = piece->GetSpriteRenderer())
        renderer->Object().SetLocalScale(kOne);
    MarkIfGoal(*piece, level);
    piece->square = this;
    piece->CheckPlusFive();
    if (color != kRandomColor) {
        piece->SetColor(color);
    } else {
        piece->GenColor(*colorGenerator);
    }
    piece->needFall = falling;
    piece->field = field;
    if (!falling) object->SetPosition(Object().Position(), Item::kRestDepth);
    const GameState state = LevelManager::GetGameStatus();
    const bool playing = state == GameState::Playing || state == GameState::Tutorial;
    if (!playing || !IsHaveFallingItemsAbove()) SetItem(piece);
    if (falling) {
        object->SetPosition(Object().Position() + GetReverseDirection() * field->squareHeight,
                            Item::kRestDepth);
    }
    piece->SetJustCreatedItem(falling);
    if (falling) piece->StartFalling();
    return piece;
}

Ref<SceneObject> Square::GetIngredientItem() {
    const LevelData& level = LevelInPlay();
    const LevelData::Counters goals = level.GetOpenIngredientTargets();
    if (goals.empty()) return {};

    const Ref<TargetCounter> goal = RulesRandom().Pick(goals);
    const int mostAtOnce = goal->targetTemplate.GetComponent<Item>()->SpawnAmount.SpawnAmount;
    if (goal->CountUnderWay() >= std::min(mostAtOnce, goal->count) || IsBottom()) return {};
    if (RulesRandom().Range(0, level.limit / kIngredientUrgency) != 0) return {};
    const Ref<SceneObject> ingredient = TakeFromPool(goal->targetTemplate.Name());
    if (ingredient) ingredient->GetComponent<Item>()->GetSpriteRenderer()->sprite = goal->extraObject;
    return ingredient;
}

// The layers are built before the board is centred, so the spiral is put back on its cell once the level
// is loaded.
void Square::GenSpiral() {
    Listen(LevelManager::OnLevelLoaded, [this] {
        if (item) item->Object().SetPosition(Object().Position());
    });
    GenItem(false, ItemsTypes::SPIRAL, kRandomColor, nullptr, false);
}

Routine Square::CheckNullItem() {
    while (!item) {
        if (IsHaveSolidAbove() || IsHaveItemsAbove() || !isEnterPoint) {
            if (IsHaveDestroybleObstacle()) co_return;
        } else if (!CanGoInto()) {
            // A block can be left without a piece by a boost's unseen aim; the hit that opens it writes none
            // again, and that watch fills it.
            co_return;
        } else if (!isSpawnerPoint || LevelInPlay().IsTotalTargetReached()) {
            GenItem(true, ItemsTypes::NONE, kRandomColor, nullptr, false);
        } else {
            DropFromSpawner();
        }
        co_await EndOfFrame();
    }
}

}  // namespace qb
