/*
 * Queues bunches of pieces and destroys them one bunch at a time in a single routine. DestroyItems
 * appends a bunch and starts the routine when it is idle; a running routine finds the new bunch at
 * the back of the queue.
 */
#include "game/pieces/destruction/destroying_pipeline.h"

#include "game/board/square.h"
#include "game/board/targets/target.h"

namespace qb {
namespace {

// Runs before the bunch's pieces are destroyed, while they still have the cells that are looked up
// here.
void ReportCells(const std::vector<ItemInPlay>& items) {
    std::vector<Ref<Square>> topLayers;
    for (const ItemInPlay& entry : items) {
        if (const Ref<Item> item = entry.Get(); item && item->square)
            topLayers.push_back(item->square->GetSubSquare());
    }
    if (!topLayers.empty()) Target::CheckSquares(topLayers);
}

}  // namespace

void DestroyingPipeline::OnCreate() {
    // A second pipeline destroys its own object, unless the first is already on its way out.
    if (THIS && !THIS->Object().DestroyPending()) return Object().Destroy();
    THIS = this;
}

void DestroyingPipeline::DestroyItems(const std::vector<Ref<Item>>& items, std::function<void()> callback,
                                      const Delays& delays) {
    // Below -1 (none), so that no bunch shares an identity with a piece that explodes.
    pipeline.push_back({{items.begin(), items.end()}, std::move(callback), delays, -1 - ++bunchesMade});
    if (!running.Running()) running = StartRoutine(Run());
}

void DestroyingPipeline::Clear() {
    running.Stop();
    pipeline.clear();
}

Routine DestroyingPipeline::Run() {
    co_await FixedStep();
    while (!pipeline.empty()) {
        // The bunch leaves the queue before the waits, so bunches added meanwhile cannot disturb
        // it.
        const DestroyBunch bunch = std::move(pipeline.front());
        pipeline.pop_front();
        co_await DestroyBunchItems(bunch);
    }
}

Routine DestroyingPipeline::DestroyBunchItems(DestroyBunch bunch) {
    const Delays& delays = bunch.delays;
    ReportCells(bunch.items);
    if (delays.before) co_await delays.before();
    for (const ItemInPlay& entry : bunch.items) {
        if (delays.beforeevery) co_await delays.beforeevery();
        // A piece may have gone during the pauses. It is skipped, but its own two pauses still
        // run.
        if (const Ref<Item> item = entry.Get()) {
            item->combinationID = bunch.identity;
            item->DestroyItem({.showScore = true});
        }
        if (delays.afterevery) co_await delays.afterevery();
    }
    if (delays.after) co_await delays.after();
    if (bunch.callback) bunch.callback();
}

}  // namespace qb
