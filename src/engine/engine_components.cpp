#include "engine/engine_components.h"

#include "engine/resources/component_registry.h"

namespace qb {

void AddEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
}

}  // namespace qb
