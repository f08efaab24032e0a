/*
 * Keeps the map's nodes in step with the progress store. Stars are saved through `Progress()`, and
 * `UpdateMapLevels` carries them and the resulting locks over to the nodes.
 * `GetLastestReachedLevel` reads the nodes and `IsLevelLocked` the store, so after a change in the
 * store the two agree only once the nodes are refreshed.
 */
#include "game/screens/map/levels_map.h"

#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "game/screens/map/waypoints_mover.h"

namespace qb {

void LevelsMap::Describe(Fields& fields) {
    fields("IsGenerated", IsGenerated);
    fields("WaypointsMover", WaypointsMover);
    fields("TranslationType", TranslationType);
    fields("StarsEnabled", StarsEnabled);
    fields("StarsType", StarsType);
    fields("IsClickEnabled", IsClickEnabled);
    fields("IsConfirmationEnabled", IsConfirmationEnabled);
    fields.Operation("SetStarsEnabled", this, &LevelsMap::SetStarsEnabled);
    fields.Operation("SetStarsType", this, &LevelsMap::SetStarsType);
}

void LevelsMap::OnCreate() {
    _instance = this;
}

void LevelsMap::OnEnable() {
    // Forgets the pointer's state from before the map was disabled, so an old press cannot end in
    // a click now.
    hovered = pressed = nullptr;
    if (IsGenerated) Reset();
}

IMapProgressManager& LevelsMap::Progress() {
    // Created on first use, so a manager handed in earlier is kept. Handing in null brings the
    // stored one back at the next call.
    if (!_mapProgressManager) _mapProgressManager = std::make_shared<StoredMapProgressManager>();
    return *_mapProgressManager;
}

void LevelsMap::OverrideMapProgressManager(std::shared_ptr<IMapProgressManager> manager) {
    _mapProgressManager = std::move(manager);
}

std::vector<Ref<MapLevel>> LevelsMap::GetMapLevels() {
    std::vector<Ref<MapLevel>> nodes = Scene::FindAll<MapLevel>();
    // Nodes that share a number keep the order in which they were found.
    std::ranges::stable_sort(nodes, {}, [](const Ref<MapLevel>& node) { return node->Number; });
    return nodes;
}

Ref<MapLevel> LevelsMap::GetLevel(int number) const {
    for (const Ref<MapLevel>& node : Scene::FindAll<MapLevel>()) {
        if (node->Number == number) return node;
    }
    return {};
}

int LevelsMap::GetLastestReachedLevel() {
    int reached = 1;
    for (const Ref<MapLevel>& node : Scene::FindAll<MapLevel>()) {
        if (!node->IsLocked) reached = std::max(reached, node->Number);
    }
    return reached;
}

bool LevelsMap::IsLevelLocked(int number) {
    // Level 1 is open without any progress. Level 5 is locked while level 4 has no stars.
    return number > 1 && Progress().LoadLevelStarsCount(number - 1) == 0;
}

void LevelsMap::UpdateMapLevels() {
    for (const Ref<MapLevel>& node : GetMapLevels()) {
        node->UpdateState(Progress().LoadLevelStarsCount(node->Number), IsLevelLocked(node->Number));
    }
}

void LevelsMap::CompleteLevel(int number, int starsCount) {
    if (IsLevelLocked(number)) {
        LogInfo("Can't complete locked level {}.", number);
        return;
    }
    if (starsCount < 1 || starsCount > kMostStars) {
        LogInfo("Can't complete level {}. Invalid stars count {}.", number, starsCount);
        return;
    }
    // Taking the larger count means that one star after an earlier three leaves three.
    Progress().SaveLevelStarsCount(number, std::max(Progress().LoadLevelStarsCount(number), starsCount));
    // The stars are saved even without a map; only the redrawing needs one.
    if (_instance) UpdateMapLevels();
}

void LevelsMap::ClearAllProgress() {
    // Goes by the nodes found, so a level without one keeps its progress.
    for (const Ref<MapLevel>& node : GetMapLevels()) Progress().ClearLevelProgress(node->Number);
    _instance->Reset();
}

void LevelsMap::SetStarsEnabled(bool enabled) {
    StarsEnabled = enabled;
    int index = 0;
    for (const Ref<MapLevel>& node : GetMapLevels()) {
        // The sample count comes from the node's place in the order, not from the store: it runs
        // from 0 to `kMostStars` and starts over.
        node->UpdateStars(index++ % (kMostStars + 1));
        node->StarsHoster->SetActive(enabled);
    }
}

void LevelsMap::SetStarsType(qb::StarsType type) {
    StarsType = type;
    for (const Ref<MapLevel>& node : GetMapLevels()) node->UpdateStarsType(type);
}

}  // namespace qb
