#pragma once

namespace qb {

class ComponentRegistry;

// Every component type that the asset files may name.
void AddAllComponents(ComponentRegistry& registry);

void AddBoardComponents(ComponentRegistry& registry);
void AddPieceComponents(ComponentRegistry& registry);
void AddFlowComponents(ComponentRegistry& registry);
void AddScreenComponents(ComponentRegistry& registry);
void AddHudComponents(ComponentRegistry& registry);
void AddShellComponents(ComponentRegistry& registry);

}  // namespace qb
