/*
 * Destroys a plain piece, hitting its cell first, and leaves swaps to the partner's rules.
 */
#include "game/pieces/kinds/item_simple.h"

#include "game/board/square.h"

namespace qb {

void ItemSimple::Destroy(Ref<Item> item1, Ref<Item> /*item2*/) {
    square->DestroyBlock();
    item1->DestroyBehaviour();
}

void ItemSimple::Check(Ref<Item> item1, Ref<Item> item2) {
    if (item2->currentType != ItemsTypes::NONE) item2->Check(item2, item1);
}

}  // namespace qb
