/*
 * Enters the engine's built-in component types into the registry it is given, world components
 * first and user interface components after them. It keeps no state of its own and leaves the
 * game's own component types to other callers of the registry.
 */
#include "engine/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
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
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/closing_motion.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"

namespace qb {

// A new engine component needs its header among the includes and a line here. The registry has to
// be complete in this file, because each call instantiates its Add template for one type.
void AddEngineComponents(ComponentRegistry& registry) {
    registry.Add<Animator>();
    registry.Add<AudioSource>();
    registry.Add<Collider>();
    registry.Add<RigidBody>();
    registry.Add<Camera>();
    registry.Add<LineRenderer>();
    registry.Add<ParticleSystem>();
    registry.Add<SortingGroup>();
    registry.Add<SpriteMask>();
    registry.Add<SpriteRenderer>();
    registry.Add<WorldText>();

    // This group is in alphabetical order, which makes a missing type easy to spot.
    registry.Add<Button>();
    registry.Add<Canvas>();
    registry.Add<CanvasGroup>();
    registry.Add<ClosingMotion>();
    registry.Add<Dropdown>();
    registry.Add<EventTrigger>();
    registry.Add<GridLayout>();
    // This type, VerticalLayout and RectTransform have no include under their own names; they
    // arrive through the other headers, so take care when removing one.
    registry.Add<HorizontalLayout>();
    registry.Add<Image>();
    registry.Add<Label>();
    registry.Add<RectTransform>();
    registry.Add<TextField>();
    registry.Add<Toggle>();
    registry.Add<VerticalLayout>();
}

}  // namespace qb
