/*
 * Launches a marmalade's flies and holds the piece until they are done. Destroy starts the launch
 * and deals with the swap partner, and WaitForReachTarget removes the piece once no fly is active.
 * The two flags and the flies' active state carry over between uses, so InitItem has to reset
 * them.
 */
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

bool OnJelly(const Ref<Item>& item) {
    return item && item->square && item->square->type == SquareTypes::JellyBlock;
}

}  // namespace

void ItemMarmalade::Describe(Fields& fields) {
    Item::Describe(fields);
    fields("marmalades", marmalades);
}

void ItemMarmalade::InitItem() {
    destroyStarted = noMarmaladeLaunch = false;
    // WaitForReachTarget takes an inactive fly for one that has arrived, so a reused piece needs
    // its flies active again before a launch.
    for (const Ref<MarmaladeFly>& fly : marmalades) fly->Object().SetActive(true);
    Item::InitItem();
}

void ItemMarmalade::Check(Ref<Item> item1, Ref<Item> item2) {
    if (item2->currentType == ItemsTypes::MULTICOLOR) {
        item2->Check(item2, item1);
    } else if (item2->currentType != ItemsTypes::NONE) {
        Destroy(item1, item2);
    }
    // With a plain partner this search is all that the swap does here.
    LevelManager::THIS->FindMatches();
}

void ItemMarmalade::Destroy(Ref<Item> item1, Ref<Item> item2) {
    // Wire takes the hit instead of the piece. Since destroyStarted stays false, a later hit can
    // still launch the flies.
    if (square->type == SquareTypes::WireBlock) return square->DestroyBlock();
    item1->MarkDestroying();
    const ItemsTypes partnerType = item2 ? item2->currentType : ItemsTypes::NONE;
    // Keeps a second Destroy from launching the same flies while they are under way.
    if (!noMarmaladeLaunch && !destroyStarted) {
        destroyStarted = true;
        CreateMarmalade(partnerType);
    }

    if (partnerType == ItemsTypes::MARMALADE) {
        // The partner launches its own flies. It gets no partner in turn, so the call does not
        // come back to this piece.
        item2->GetTopItemInterface().Destroy(item2, nullptr);
    } else if (partnerType != ItemsTypes::NONE && item2->Combinable) {
        item2->DestroyItem();
    } else if (partnerType == ItemsTypes::MULTICOLOR) {
        // Only a multicolour that is not Combinable gets here; a Combinable one took the branch
        // above.
        item2->DestroyBehaviour();
    } else if (noMarmaladeLaunch) {
        // Without a launch no WaitForReachTarget runs to remove the piece, so it goes now.
        DestroyBehaviour();
    }
    if (square) square->DestroyBlock();
}

void ItemMarmalade::DestroySecond(Ref<Item> item1, Ref<Item> item2) {
    if (secondItem) secondItem->DestroySecond(item1, item2);
    if (!noMarmaladeLaunch) CreateMarmalade(item2->currentType);
}

void ItemMarmalade::SetCallback(std::function<void()> onReached) {
    for (const Ref<MarmaladeFly>& fly : marmalades) fly->callback = onReached;
}

// A launch with a partner whose kind no fly carries takes no kind along; the pooled piece does not keep the
// kind of its last use.
void ItemMarmalade::CreateMarmalade(ItemsTypes type) {
    const bool setJelly = OnJelly(this) || OnJelly(LevelManager::THIS->lastSwitchedItem);
    for (const Ref<MarmaladeFly>& fly : marmalades) {
        fly->targets = itemForEditor ? itemForEditor->TargetMarmaladePositions : std::vector<Vec2i>{};
        fly->nextItemType = CanBeCarried(type) ? type : ItemsTypes::NONE;
        if (setJelly) fly->setJelly = true;
        fly->SetDirection({});
        fly->StartFly();
    }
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
