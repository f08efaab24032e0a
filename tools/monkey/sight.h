#pragma once

#include "engine/scene/scene.h"

// What a player can see of the running game.
namespace qb::monkey {

// Something that a click at `point` would reach.
struct Spot {
    Ref<SceneObject> object;
    Vec2 point;
};

// The controls that are on the screen, unlocked and uncovered.
std::vector<Spot> ReachableControls();
// The same for the map's open levels, lowest first.
std::vector<Spot> ReachableLevels();

// Every menu and overlay of the scene, shown or not.
std::vector<Ref<SceneObject>> Popups();
// "Title", "Map" or the level's state, and then the popups that are shown.
std::vector<std::string> ShownScreens();

// Both are false while a popup is shown.
bool IsOnBareMap();
bool IsOnBareBoard();

}  // namespace qb::monkey
