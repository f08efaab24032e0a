/*
 * Declares the registration of the engine's components, with the registry merely forward declared
 * to spare includers its header.
 */
#pragma once

namespace qb {

class ComponentRegistry;

void AddEngineComponents(ComponentRegistry& registry);

}  // namespace qb
