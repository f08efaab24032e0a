#include "game/pieces/kinds/item_simple.h"

#include "game/board/level/level_data.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"

namespace qb {
namespace {

bool IsPlaying() {
    return LevelManager::GetGameStatus() == GameState::Playing;
}

}  // namespace

void ItemSimple::Destroy(Ref<Item> item1, Ref<Item> /*item2*/) {
    square->DestroyBlock();
    item1->DestroyBehaviour();
}

void ItemSimple::Check(Ref<Item> item1, Ref<Item> item2) {
    if (item2->currentType != ItemsTypes::NONE) item2->Check(item2, item1);
}

bool ItemSimple::IsStaticOnStart() const {
    return StaticOnStart && !IsPlaying();
}

void ItemSpiral::Destroy(Ref<Item> item1, Ref<Item> /*item2*/) {
    item1->DestroyBehaviour();
}

bool ItemSpiral::IsStaticOnStart() const {
    return StaticOnStart && !IsPlaying();
}

void ItemIngredient::CollectFromBottom() {
    for (const auto& counter : LevelManager::THIS->levelData->GetTargetsByAction(CollectingTypes::ReachBottom)) {
        counter->CheckBottom();
    }
}

void ItemIngredient::Destroy(Ref<Item> /*item1*/, Ref<Item> /*item2*/) {
    DestroyBehaviour();
}

}  // namespace qb
