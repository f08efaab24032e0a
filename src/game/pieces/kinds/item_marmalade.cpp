#include "game/pieces/kinds/item_marmalade.h"

#include "engine/resources/fields.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/pieces/kinds/marmalade_fly.h"

namespace qb {
namespace {

bool CanBeCarried(ItemsTypes kind) {
    return kind != ItemsTypes::MULTICOLOR && kind != ItemsTypes::MARMALADE && kind != ItemsTypes::INGREDIENT;
}

}  // namespace

void ItemMarmalade::Describe(Fields& fields) {
    Item::Describe(fields);
    fields("marmalades", marmalades);
}

void ItemMarmalade::InitItem() {
    destroyStarted = noMarmaladeLaunch = false;
    secondItem = nullptr;
    callback = nullptr;
    for (const Ref<MarmaladeFly>& fly : marmalades) fly->Object().SetActive(false);
    Item::InitItem();
}

void ItemMarmalade::Check(Ref<Item> item1, Ref<Item> item2) {
    if (item2->currentType == ItemsTypes::MULTICOLOR) {
        item2->Check(item2, item1);
    } else if (item2->currentType != ItemsTypes::NONE) {
        Destroy(item1, item2);
    }
}

void ItemMarmalade::Destroy(Ref<Item> item1, Ref<Item> item2) {
    const Ref<Square> cell = square;
    if (IsCaged()) {
        cell->DestroyBlock();
        return StopDestroy();
    }
    item1->MarkDestroying();
    const ItemsTypes partnerType = item2 ? item2->currentType : ItemsTypes::NONE;
    CreateMarmalade(partnerType);

    if (partnerType == ItemsTypes::MARMALADE) {
        item2->Destroy(item2, nullptr);
    } else if (partnerType != ItemsTypes::NONE && item2->Combinable) {
        item2->DestroyItem();
    }
    cell->DestroyBlock();
    if (noMarmaladeLaunch) DestroyBehaviour();
}

void ItemMarmalade::DestroySecond(Ref<Item> item1, Ref<Item> item2) {
    if (secondItem) secondItem->DestroySecond(item1, item2);
    CreateMarmalade(item2->currentType);
}

void ItemMarmalade::CreateMarmalade(ItemsTypes partnerType) {
    if (noMarmaladeLaunch || std::exchange(destroyStarted, true)) return;
    MarkDestroying();

    const Ref<Item> lastSwitched = LevelManager::THIS->lastSwitchedItem;
    FlyOrders orders{.setJelly = IsOnJelly() || (lastSwitched && lastSwitched->IsOnJelly()),
                     .callback = callback};
    if (CanBeCarried(partnerType)) orders.nextItemType = partnerType;
    if (itemForEditor) orders.targets = itemForEditor->TargetMarmaladePositions;

    HideSprites(true);
    for (const Ref<MarmaladeFly>& fly : marmalades) fly->StartFly(orders);
    StartRoutine(WaitForReachTarget());
}

Routine ItemMarmalade::WaitForReachTarget() {
    co_await WaitWhile([&] {
        return std::ranges::any_of(marmalades,
                                   [](const Ref<MarmaladeFly>& fly) { return fly->Object().Active(); });
    });
    DestroyBehaviour();
}

}  // namespace qb
