#include "app/components/components.h"

#include "engine/resources/component_registry.h"
#include "game/screens/boosts/boost_animation.h"
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/gui_utils.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/orientation/orientation_game_camera_handle.h"
#include "game/screens/effects/expl_around.h"
#include "game/screens/effects/item_anim_events.h"
#include "game/screens/effects/lightning.h"
#include "game/screens/effects/particle_sorting.h"
#include "game/screens/effects/splash_particles.h"
#include "game/screens/effects/trail_effect.h"
#include "game/screens/sound/button_click_sound.h"
#include "game/screens/sound/music_base.h"
#include "game/screens/sound/sound_base.h"

namespace qb {

void AddScreenComponents(ComponentRegistry& registry) {
    registry.Add<BoostAnimation>();
    registry.Add<BoostIcon>();
    registry.Add<GUIUtils>();
    registry.Add<InitScript>();
    registry.Add<MenuReference>();
    registry.Add<OrientationGameCameraHandle>();
    registry.Add<ButtonClickSound>();
    registry.Add<MusicBase>();
    registry.Add<SoundBase>();
    registry.Add<ExplAround>();
    registry.Add<ItemAnimEvents>();
    registry.Add<Lightning>();
    registry.Add<ParticleSorting>();
    registry.Add<SplashParticles>();
    registry.Add<TrailEffect>();
}

}  // namespace qb
