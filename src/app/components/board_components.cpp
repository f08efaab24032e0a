/*
 * Registers the board's component types, in alphabetical order, with the registry that
 * AddAllComponents passes in. A new board component that asset files name needs its header above
 * and a line in this list.
 */
#include "app/components/components.h"
#include "engine/resources/component_registry.h"
#include "game/board/blocks/block_templates.h"
#include "game/board/blocks/disperser.h"
#include "game/board/blocks/spreading_blocks.h"
#include "game/board/field_board.h"
#include "game/board/targets/target_gui.h"
#include "game/board/teleport_director.h"

namespace qb {

void AddBoardComponents(ComponentRegistry& registry) {
    registry.Add<BindLayer>();
    registry.Add<ChocoSpawner>();
    registry.Add<Disperser>();
    registry.Add<FieldBoard>();
    registry.Add<LayeredBlock>();
    registry.Add<Square>();
    registry.Add<SubSquare>();
    registry.Add<TargetGUI>();
    registry.Add<TeleportDirector>();
    registry.Add<ThrivingBlock>();
}

}  // namespace qb
