#pragma once

#include <string>

namespace qb {

class Fields;

// Chooses between the scrolling map and the static one.
struct MapSwitcher {
    // Reads "Scriptable/MapSwitcher".
    static MapSwitcher Load();
    void Describe(Fields& fields);

    std::string GetSceneName() const { return staticMap ? "gameStatic" : "game"; }

    bool staticMap = false;
};

}  // namespace qb
