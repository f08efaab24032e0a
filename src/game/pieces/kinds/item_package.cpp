#include "game/pieces/kinds/item_package.h"

#include "game/board/square.h"
#include "game/pieces/destruction/item_destroy_animation.h"
#include "game/pieces/game_blocker.h"

namespace qb {

void ItemPackage::Destroy(Ref<Item> item1, Ref<Item> /*item2*/) {
    if (IsCaged()) {
        square->DestroyBlock();
        return StopDestroy();
    }
    Object().AddComponent<GameBlocker>();
    item1->MarkDestroying();
    GetComponent<ItemDestroyAnimation>()->DestroyPackage(item1);
}

void ItemPackage::Check(Ref<Item> item1, Ref<Item> item2) {
    if (item2->currentType == ItemsTypes::PACKAGE) {
        item1->Destroy(item1, item2);
        item2->Destroy(item2, item1);
    } else if (IsBonus(item2->currentType)) {
        item2->Check(item2, item1);
    }
}

}  // namespace qb
