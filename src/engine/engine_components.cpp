#include "engine/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprites/line_renderer.h"
#include "engine/render/sprites/sorting_group.h"
#include "engine/render/sprites/sprite_mask.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/render/text/world_text.h"
#include "engine/resources/component_registry.h"

namespace qb {

void AddEngineComponents(ComponentRegistry& registry) {
    registry.Add<Animator>();
    registry.Add<Collider>();
    registry.Add<RigidBody>();
    registry.Add<Camera>();
    registry.Add<LineRenderer>();
    registry.Add<ParticleSystem>();
    registry.Add<SortingGroup>();
    registry.Add<SpriteMask>();
    registry.Add<SpriteRenderer>();
    registry.Add<WorldText>();
}

}  // namespace qb
