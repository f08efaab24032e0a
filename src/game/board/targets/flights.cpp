/*
 * Starts flights of pictures to the goals panel and tells whether one linked to a given id is
 * still in the level's list.
 */
#include "game/board/targets/flights.h"

#include "game/board/targets/target_gui.h"
#include "game/flow/level_manager.h"
#include "game/pieces/destruction/animate_items.h"

namespace qb {

bool IsFlightUnderWay(int linkObjectHash) {
    return std::ranges::any_of(LevelManager::THIS->animateItems, [=](const Ref<AnimateItems>& flight) {
        // Entries in the list can be empty, so each is tested before its hash is read.
        return flight && flight->linkObjectHash == linkObjectHash;
    });
}

Ref<AnimateItems> FlyToPanel(SceneObject& object, const std::string& icon, Vec2 scale,
                             std::function<void()> onArrival) {
    const Ref<AnimateItems> flight = AnimateItems::Create();
    flight->target = true;
    flight->linkObject = &object;
    flight->InitAnimation(object, TargetGUI::GetTargetGUIPosition(icon), scale, std::move(onArrival));
    return flight;
}

}  // namespace qb
