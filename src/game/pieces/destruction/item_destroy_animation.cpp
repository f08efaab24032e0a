#include "game/pieces/destruction/item_destroy_animation.h"

#include "game/board/field_board.h"
#include "game/board/targets/target.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/screens/effects/expl_around.h"

namespace qb {
namespace {

constexpr float kFuseSeconds = 0.35f;
constexpr float kVanishSeconds = 0.2f;
constexpr float kAftermathSeconds = 0.5f;

}  // namespace

void ItemDestroyAnimation::DestroyPackage(Ref<Item> item1) {
    if (blast.Running()) return;
    const Vec2 center = item1->square->Object().Position();
    Template::Load("Prefabs/Effects/_ExplosionAround").Instantiate(center)->GetComponent<ExplAround>()->item =
        item1;
    item1->PlayAnimation("swell");
    blast = StartRoutine(OnPackageAnimationFinished(item1));
}

// The package keeps its cell to the end, so that a bonus it carries has a place.
Routine ItemDestroyAnimation::OnPackageAnimationFinished(Ref<Item> item1) {
    const Ref<Square> square = item1->square;
    co_await Seconds(kFuseSeconds);
    DestroyItems(item1, square);
    co_await Seconds(kVanishSeconds);
    item1->HideSprites(true);
    co_await Seconds(kAftermathSeconds);
    item1->DestroyBehaviour();
}

void ItemDestroyAnimation::DestroyItems(Ref<Item> item1, Ref<Square> square) {
    square->field->DestroyItemsAround(square, item1);
    square->DestroyBlock();
    if (square->type == SquareTypes::JellyBlock) {
        Target::CheckSquares(LevelManager::THIS->GetSquaresAroundSquare(square));
    }
}

}  // namespace qb
