/*
 * Picks vertical for a draw of 0 and horizontal for any other.
 */
#include "game/pieces/items_types.h"

#include "engine/base/random.h"

namespace qb {

ItemsTypes RandomStriped() {
    return RulesRandom().Index(2) == 0 ? ItemsTypes::VERTICAL_STRIPED : ItemsTypes::HORIZONTAL_STRIPED;
}

}  // namespace qb
