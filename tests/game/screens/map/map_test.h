/*
 * Shared base for tests of the level map: it registers the components and adds a small map scene
 * to the resources. The constructor loads nothing, so a derived fixture can call LoadMap or load
 * another scene.
 */
#pragma once

#include "app/components/components.h"
#include "game/screens/map/levels_map.h"
#include "support/engine_test.h"

namespace qb {

// The shipped nodes and character under a map camera, without the rest of the game scene.
class MapTest : public EngineTest {
protected:
    MapTest() {
        AddAllComponents(resources.components);
        resources.AddFile("Scenes/map.json", R"({ "children": [
            { "include": "Online/NetworkManager" },
            { "name": "Camera", "components": {
                "Camera": { "orthographicSize": 5 },
                "MapCamera": { "Camera": ".", "Bounds": [-20, -5, 40, 85] } } },
            { "name": "Map",
              "components": { "LevelsMap": { "IsGenerated": true, "WaypointsMover": "Character",
                  "TranslationType": "Walk", "IsClickEnabled": true, "IsConfirmationEnabled": true } },
              "children": [ { "include": "Map/Nodes" }, { "include": "Map/Character" } ] } ] })");
    }

    // From level 1 upwards.
    void StoreStars(const std::vector<int>& stars) {
        int level = 0;
        for (int count : stars) world.settings.SetInt(LevelStarsKey(++level), count);
    }

    void LoadMap() {
        engine->LoadScene("map");
        RunFrames(1);
    }

    // Needs a loaded scene with a LevelsMap, as the instance is dereferenced unchecked.
    static LevelsMap& Map() { return *LevelsMap::_instance; }
    static MapLevel& Node(int number) { return *Map().GetLevel(number); }
};

}  // namespace qb
