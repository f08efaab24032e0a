/*
 * Runs a package's blast in timed steps: DestroyPackage shows the effect and starts a routine,
 * which clears the surroundings, hides the package and finally destroys it. The started flag spans
 * all of this, about 1.05 seconds (0.35 + 0.2 + 0.5).
 */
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

void ItemDestroyAnimation::OnFirstFrame() {
    item = GetComponent<Item>();
}

void ItemDestroyAnimation::DestroyPackage(Ref<Item> item1) {
    if (started) return;
    started = true;
    // The call can come before the first frame has filled in the package.
    if (!item) item = GetComponent<Item>();
    const Ref<SceneObject> effect =
        Template::Load("Prefabs/Effects/_ExplosionAround").Instantiate(Object().Position());
    effect->GetComponent<ExplAround>()->item = item;
    effect->SetActive(true);
    item1->square->SetItem(item1);
    StartRoutine(OnPackageAnimationFinished(item1));
}

Routine ItemDestroyAnimation::OnPackageAnimationFinished(Ref<Item> item1) {
    // Read before the fuse, so the blast stays centred on the cell where it was set off.
    const Ref<Square> square = item1->square;
    co_await Seconds(kFuseSeconds);
    DestroyItems(item1, square);
    co_await Seconds(kVanishSeconds);
    item1->HideSprites(true);
    co_await Seconds(kAftermathSeconds);
    item1->DestroyBehaviour();
    started = false;
}

void ItemDestroyAnimation::DestroyItems(Ref<Item> item1, Ref<Square> square) {
    square->field->DestroyItemsAround(square, item);
    const std::vector<Ref<Square>> around = LevelManager::THIS->GetSquaresAroundSquare(square);
    square->DestroyBlock();
    // The type is read after DestroyBlock, so it is the one the cell has once its block was hit.
    if (square->type == SquareTypes::JellyBlock) Target::CheckSquares(around);
    item1->destroying = false;
    if (item->square) item->square->SetItem({});
}

}  // namespace qb
