/*
 * Starts a package's explosion, which ItemDestroyAnimation carries out, and sorts its swaps.
 * Multicolour, striped and marmalade partners take the swap over with themselves as first piece,
 * while two packages each explode.
 */
#include "game/pieces/kinds/item_package.h"

#include "game/board/square.h"
#include "game/pieces/destruction/item_destroy_animation.h"
#include "game/pieces/game_blocker.h"

namespace qb {

void ItemPackage::Destroy(Ref<Item> item1, Ref<Item> /*item2*/) {
    if (square->type == SquareTypes::WireBlock) {
        square->DestroyBlock();
        // Wire absorbs the hit and the package stays. Leaving here also means that no GameBlocker
        // is added for an explosion that does not happen.
        return StopDestroy();
    }
    Object().AddComponent<GameBlocker>();
    item1->MarkDestroying();
    GetComponent<ItemDestroyAnimation>()->DestroyPackage(item1);
}

void ItemPackage::Check(Ref<Item> item1, Ref<Item> item2) {
    if (item2->currentType == ItemsTypes::MULTICOLOR) item2->Check(item2, item1);
    if (IsStriped(item2->currentType)) item2->Check(item2, item1);
    if (item2->currentType == ItemsTypes::MARMALADE) item2->Check(item2, item1);
    if (item1->currentType == ItemsTypes::PACKAGE && item2->currentType == ItemsTypes::PACKAGE) {
        item1->GetTopItemInterface().Destroy(item1, item2);
        item2->GetTopItemInterface().Destroy(item2, item1);
    }
}

}  // namespace qb
