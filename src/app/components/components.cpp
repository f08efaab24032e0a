/*
 * Fills one registry by passing it through seven group functions, the engine's own components
 * first and the shell's last.
 */
#include "app/components/components.h"

#include "engine/engine_components.h"

namespace qb {

void AddAllComponents(ComponentRegistry& registry) {
    AddEngineComponents(registry);
    AddBoardComponents(registry);
    AddPieceComponents(registry);
    AddFlowComponents(registry);
    AddScreenComponents(registry);
    AddHudComponents(registry);
    AddShellComponents(registry);
}

}  // namespace qb
