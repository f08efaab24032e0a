/*
 * Passes the end of an ingredient's fall on to the goals that collect at the bottom.
 */
#include "game/pieces/kinds/item_ingredient.h"

#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"

namespace qb {

void ItemIngredient::CollectFromBottom() {
    for (const auto& counter :
         LevelManager::THIS->levelData->GetTargetsByAction(CollectingTypes::ReachBottom)) {
        counter->CheckBottom();
    }
}

}  // namespace qb
