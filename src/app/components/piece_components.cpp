/*
 * Registers the component types of the pieces, with their colors, matching, destruction and hints.
 * The list is alphabetical without regard to case, which makes a missing type easy to spot.
 */
#include "app/components/components.h"
#include "engine/resources/component_registry.h"
#include "game/pieces/colors/bind_sorting_order.h"
#include "game/pieces/colors/colorable_component.h"
#include "game/pieces/destruction/destroying_pipeline.h"
#include "game/pieces/destruction/item_destroy_animation.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/kinds/bomb_failed_animation.h"
#include "game/pieces/kinds/item_ingredient.h"
#include "game/pieces/kinds/item_marmalade.h"
#include "game/pieces/kinds/item_multicolor.h"
#include "game/pieces/kinds/item_package.h"
#include "game/pieces/kinds/item_simple.h"
#include "game/pieces/kinds/item_spiral.h"
#include "game/pieces/kinds/item_striped.h"
#include "game/pieces/kinds/item_time_bomb.h"
#include "game/pieces/kinds/marmalade_fly.h"
#include "game/pieces/matching/item_combine_behaviour.h"
#include "game/pieces/plus_five_bonus.h"

namespace qb {

void AddPieceComponents(ComponentRegistry& registry) {
    registry.Add<AI>();
    registry.Add<BindSortingOrder>();
    registry.Add<BombFailedAnimation>();
    registry.Add<DestroyingPipeline>();
    registry.Add<IColorableComponent>();
    registry.Add<ItemCombineBehaviour>();
    registry.Add<ItemDestroyAnimation>();
    registry.Add<ItemIngredient>();
    registry.Add<ItemMarmalade>();
    registry.Add<ItemMulticolor>();
    registry.Add<ItemPackage>();
    registry.Add<ItemSimple>();
    registry.Add<ItemSpiral>();
    registry.Add<ItemStriped>();
    // The small first letter is the type's real spelling, and C++ tells the two cases apart.
    registry.Add<itemTimeBomb>();
    registry.Add<MarmaladeFly>();
    // No header above bears this name; the type arrives through one of the others.
    registry.Add<NestedColor>();
    registry.Add<PlusFiveBonus>();
}

}  // namespace qb
