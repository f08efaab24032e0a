/*
 * Registers the component types of the heads-up display, the orientation handling and the
 * tutorials, in that order, which is also the order of the include folders. Add takes the type
 * itself, so each type must be declared by one of the headers above.
 */
#include "app/components/components.h"

#include "engine/resources/component_registry.h"
#include "game/screens/hud/counter.h"
#include "game/screens/hud/map_target_icon.h"
#include "game/screens/hud/menu_target_icon.h"
#include "game/screens/hud/moves_label.h"
#include "game/screens/hud/progress_bar_script.h"
#include "game/screens/hud/target_gui_group.h"
#include "game/screens/orientation/canvas_helper.h"
#include "game/screens/orientation/layout_slot.h"
#include "game/screens/orientation/orientation_activator.h"
#include "game/screens/orientation/orientation_game_camera_handle.h"
#include "game/screens/orientation/orientation_handle.h"
#include "game/screens/orientation/orientation_listener.h"
#include "game/screens/orientation/proportional_scale_ui.h"
#include "game/screens/orientation/self_hiding.h"
#include "game/screens/tutorials/hand_tutorial.h"
#include "game/screens/tutorials/tutorial.h"
#include "game/screens/tutorials/tutorial_manager.h"

namespace qb {

void AddHudComponents(ComponentRegistry& registry) {
    // The trailing underscore is part of the type's name.
    registry.Add<Counter_>();
    registry.Add<MapTargetIcon>();
    registry.Add<TargetHolder>();
    registry.Add<MenuTargetIcon>();
    registry.Add<MovesLabel>();
    registry.Add<ProgressBarScript>();
    // TargetGUI, without the Group, is registered by AddBoardComponents.
    registry.Add<TargetGUIGroup>();
    registry.Add<CanvasHelper>();
    registry.Add<LayoutSlot>();
    // OrientationPanels, CanvasActivator and OrientationCameraHandle have no header named after
    // them, so removing an include that seems unused can break these lines.
    registry.Add<OrientationPanels>();
    registry.Add<OrientationActivator>();
    registry.Add<CanvasActivator>();
    registry.Add<OrientationGameCameraHandle>();
    registry.Add<OrientationHandle>();
    registry.Add<OrientationCameraHandle>();
    registry.Add<OrientationListener>();
    registry.Add<ProportionalScaleUI>();
    // The same holds for ZozezSettingsHandler, FBButton and DefineHidder.
    registry.Add<ZozezSettingsHandler>();
    registry.Add<FBButton>();
    registry.Add<DefineHidder>();
    registry.Add<HandTutorial>();
    registry.Add<Tutorial>();
    registry.Add<TutorialManager>();
}

}  // namespace qb
