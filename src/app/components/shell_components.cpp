#include "app/components/components.h"

#include "engine/resources/component_registry.h"

namespace qb {

void AddShellComponents([[maybe_unused]] ComponentRegistry& registry) {
}

}  // namespace qb
