/*
 * Loads the flag by which GetSceneName picks the scene of the map.
 */
#include "game/screens/map/map_switcher.h"

#include "engine/resources/resources.h"

namespace qb {

MapSwitcher MapSwitcher::Load() {
    return LoadAsset<MapSwitcher>("Scriptable/MapSwitcher");
}

void MapSwitcher::Describe(Fields& fields) {
    fields("staticMap", staticMap);
}

}  // namespace qb
