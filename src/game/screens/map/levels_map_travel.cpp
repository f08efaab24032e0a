/*
 * Moves the character between nodes, either at once or along a walk whose arrival is handled later
 * in a callback. Both ways refuse a locked target, so the nodes' locks must be up to date before a
 * trip. An announced arrival goes through `RaiseLevelReached`, which may load the node's scene,
 * raises the event and brings the camera along.
 */
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/board/level/crossscene_data.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/map/map_camera.h"
#include "game/screens/map/waypoints_mover.h"

namespace qb {

void LevelsMap::Reset() {
    // Must come first: the highest open node is read from the locks that this refreshes.
    UpdateMapLevels();
    if (!GetMapLevels().empty()) {
        const int highest = GetLastestReachedLevel();
        // Places the character one node back, where a walk after a win begins: with 7 as the
        // highest it stands on 6. Highest nodes 1 and 2 both give 1.
        TeleportToLevelInternal(highest - 1 > 1 ? highest - 1 : 1, Arrival::Quiet);
    }
    const int reached = GetLastestReachedLevel();
    if (reached > 1 && CrosssceneData::win) {
        WalkToLevelInternal(reached);
    } else {
        // Quiet, because an announced arrival would load the node's scene whenever the map is
        // redrawn.
        TeleportToLevelInternal(reached, Arrival::Quiet);
    }
    SetCameraToCharacter();
    OnReset.Raise();
}

void LevelsMap::OnLevelSelected(int number) {
    if (!IsLevelLocked(number)) LevelSelected.Raise({number});
    // A locked number raises no `LevelSelected` but still gets here; the travel methods turn it
    // back themselves.
    if (!GetIsConfirmationEnabled()) GoToLevel(number);
}

void LevelsMap::GoToLevel(int number) {
    if (_instance->TranslationType == qb::TranslationType::Walk) {
        _instance->WalkToLevelInternal(number);
    } else {
        _instance->TeleportToLevelInternal(number, Arrival::Announced);
    }
}

void LevelsMap::WalkToLevelInternal(int number) {
    const Ref<MapLevel> target = GetLevel(number);
    // The walk starts at the node before the target, wherever the character stands. Without such a
    // node, as for the lowest number, the character is teleported instead.
    const Ref<MapLevel> start = GetLevel(number - 1);
    if (!target || !start) {
        TeleportToLevelInternal(number, Arrival::Announced);
        return;
    }

    target->SetEffect();
    CharacterLevel = start;
    if (target->IsLocked) {
        LogInfo("Can't go to locked level number {}.", number);
        return;
    }
    // The callback can run after this method has returned, so it captures its own references to
    // the map and the target.
    WaypointsMover->Move(*start->PathPivot, *target->PathPivot, [map = Ref(this), target] {
        map->RaiseLevelReached(target->Number);
        // Set after `LevelReached`, so its listeners still see the start node here, while after a
        // teleport they see the target. `OnLevelReached` listeners see the target.
        map->CharacterLevel = target;
        OnLevelReached.Raise();
    });
}

void LevelsMap::TeleportToLevelInternal(int number, Arrival arrival) {
    const Ref<MapLevel> target = GetLevel(number);
    if (!target) return;

    target->SetEffect();
    if (target->IsLocked) {
        LogInfo("Can't jump to locked level number {}.", number);
        return;
    }
    // The mover takes over the pivot's depth along with its position.
    WaypointsMover->Object().SetPosition(target->PathPivot->Position(), target->PathPivot->Depth());
    CharacterLevel = target;
    if (arrival == Arrival::Announced) RaiseLevelReached(number);
}

void LevelsMap::RaiseLevelReached(int number) {
    const Ref<MapLevel> node = GetLevel(number);
    node->SetEffect();
    if (!node->SceneName.empty()) Scene::Load(node->SceneName);
    LevelReached.Raise({number});
    SetCameraToCharacter();
}

void LevelsMap::SetCameraToCharacter() {
    // While a level is in play the same camera shows the board.
    const Ref<MapCamera> camera = Scene::FindFirst<MapCamera>();
    // Only the height follows: the map is framed sideways for its column of nodes, and a narrow window
    // centred on a node off that column cut the region's banner and put nodes under the side buttons.
    if (camera && camera->Enabled())
        camera->SetPosition({camera->Object().Position().x, WaypointsMover->Object().Position().y});
}

}  // namespace qb
