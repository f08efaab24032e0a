/*
 * Gives a level's routines conditions to poll: what is watched is fixed at construction, and
 * keepWaiting turns false once the wait is over. Piece and flight waits keep a list and inspect it
 * at each check, while the pipeline and event waits have a callback set a flag. The piece waits
 * need a board in play when they are made.
 */
#include "game/flow/level_waits.h"

#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/destruction/animate_items.h"
#include "game/pieces/destruction/destroying_pipeline.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr float kLongestDestroy = 1;

std::vector<Ref<Item>> AllPieces() {
    return LevelManager::THIS->field()->GetItems(/*onlySimple=*/false, {}, /*nonDestroying=*/false);
}

bool InPlay(const Ref<Item>& item) {
    return item && item->Object().Active();
}

}  // namespace

WaitWhileDestroyPipeline::WaitWhileDestroyPipeline(const std::vector<Ref<Item>>& destroyItems)
    : WaitWhileDestroyPipeline(destroyItems, Delays()) {}

WaitWhileDestroyPipeline::WaitWhileDestroyPipeline(const std::vector<Ref<Item>>& destroyItems,
                                                   const Delays& delays) {
    // The callback tests its reference first, because the pipeline may finish after the wait
    // itself is gone.
    const auto finish = [wait = Ref(this)] {
        if (wait) wait->currentDestroyFinished = true;
    };
    DestroyingPipeline::THIS->DestroyItems(destroyItems, finish, delays);
}

WaitWhileDestroying::WaitWhileDestroying() : startTime(Time::Now()), items(AllPieces()) {}

bool WaitWhileDestroying::keepWaiting() {
    if (Time::Since(startTime) > kLongestDestroy) {
        for (const Ref<Item>& item : items) {
            if (!InPlay(item) || !item->destroying) continue;
            // The flag is lowered first, so that DestroyItem meets a piece that is not marked as
            // being destroyed.
            item->destroying = false;
            item->DestroyItem();
        }
    }
    // Pieces out of play are dropped for good, so one reused later does not prolong this wait.
    std::erase_if(items, std::not_fn(InPlay));
    return std::ranges::any_of(items, [](const Ref<Item>& item) { return item->destroying; });
}

WaitWhileFall::WaitWhileFall() : items(AllPieces()) {}

bool WaitWhileFall::keepWaiting() const {
    return std::ranges::any_of(items, [](const Ref<Item>& item) { return InPlay(item) && item->falling; });
}

WaitWhileCollect::WaitWhileCollect() : items(LevelManager::THIS->animateItems) {
    std::erase_if(items, [](const Ref<AnimateItems>& flight) { return !flight || !flight->target; });
}

bool WaitWhileCollect::keepWaiting() const {
    // Targets were checked once, at construction; from here a flight counts for as long as it
    // exists.
    return std::ranges::any_of(items, &Ref<AnimateItems>::Get);
}

bool WaitForListNull::keepWaiting() const {
    return std::ranges::none_of(items, &Ref<SceneObject>::Get);
}

WaitForEvent::WaitForEvent(Event<>& event) {
    event.Subscribe(this, [this] { raised = true; });
}

WaitForNextMove::WaitForNextMove() : WaitForEvent(LevelManager::OnTurnEnd) {}

WaitForSubLevelChange::WaitForSubLevelChange() : WaitForEvent(LevelManager::OnSublevelChanged) {}

}  // namespace qb
