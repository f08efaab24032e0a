/*
 * Registers the flow group of component types in alphabetical order.
 */
#include "app/components/components.h"

#include "engine/resources/component_registry.h"
#include "game/flow/level_manager.h"
#include "game/flow/object_pooler.h"
#include "game/flow/scene_helpers.h"
#include "game/pieces/item_changer_test.h"

namespace qb {

void AddFlowComponents(ComponentRegistry& registry) {
    // No header above is named after AutoDestroy, EffectScene, FPSDisplay or OnEnableAction; they
    // arrive through the other includes.
    registry.Add<AutoDestroy>();
    registry.Add<EffectScene>();
    registry.Add<FPSDisplay>();
    registry.Add<ItemChangerTest>();
    registry.Add<LevelManager>();
    registry.Add<ObjectPooler>();
    registry.Add<OnEnableAction>();
}

}  // namespace qb
