#include "app/components/components.h"

#include "engine/resources/component_registry.h"
#include "game/screens/sound/button_click_sound.h"
#include "game/screens/sound/music_base.h"
#include "game/screens/sound/sound_base.h"

namespace qb {

void AddScreenComponents(ComponentRegistry& registry) {
    registry.Add<ButtonClickSound>();
    registry.Add<MusicBase>();
    registry.Add<SoundBase>();
}

}  // namespace qb
