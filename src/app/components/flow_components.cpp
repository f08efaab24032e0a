#include "app/components/components.h"

#include "engine/resources/component_registry.h"
#include "game/flow/level_manager.h"
#include "game/flow/object_pooler.h"

namespace qb {

void AddFlowComponents(ComponentRegistry& registry) {
    registry.Add<LevelManager>();
    registry.Add<ObjectPooler>();
}

}  // namespace qb
