/*
 * Sends the marker off with its collect animation and adds the extra time to the level's limit.
 */
#include "game/pieces/plus_five_bonus.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/resources/fields.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/pieces/colors/bind_sorting_order.h"

namespace qb {
namespace {

constexpr int kExtraSeconds = 5;
constexpr float kFloatSeconds = 1;

}  // namespace

void PlusFiveBonus::Describe(Fields& fields) {
    fields("sprite", sprite);
}

void PlusFiveBonus::Destroy() {
    // Detached from the piece, the marker can finish its animation on its own.
    Object().SetParent({});
    sprite->GetComponent<BindSortingOrder>()->SetEnabled(false);
    sprite->GetComponent<Renderer>()->sortingLayer = SortingLayer::FlyingItem;
    GetComponent<Animator>()->Play("collect");
    Object().DestroyAfter(kFloatSeconds);
    // In any other state the marker still floats away, but the limit stays as it was.
    if (LevelManager::GetGameStatus() == GameState::Playing)
        LevelManager::THIS->levelData->limit += kExtraSeconds;
}

}  // namespace qb
