#include "app/components/components.h"

#include "engine/resources/component_registry.h"

namespace qb {

void AddPieceComponents([[maybe_unused]] ComponentRegistry& registry) {
}

}  // namespace qb
