#include "app/components/components.h"

#include "engine/resources/component_registry.h"

namespace qb {

void AddBoardComponents([[maybe_unused]] ComponentRegistry& registry) {
}

}  // namespace qb
