#pragma once

#include <functional>

#include "playtest/game_report.h"
#include "playtest/move_list.h"
#include "playtest/players.h"

namespace qb {
class Display;
class Resources;
}  // namespace qb

namespace qb::playtest {

struct GameOptions {
    int level = 1;
    int seed = 1;
    int fps = 60;
    Player player = Player::greedy;
    // A replay: when set, these swaps are played in order in place of the player's, and the game ends after
    // the last unless the level has ended first.
    std::vector<ScriptedSwap> moves;
    // Takes the place of the unseen screen.
    Display* display = nullptr;
    // Called with a short name at each moment that is worth a picture.
    std::function<void(const std::string& moment)> onMoment;
};

// Plays one level to its end on an engine of its own, through pointer input. `resources` knows all the
// component types. Throws AssetError when the scene or the level is refused.
GameReport PlayGame(Resources& resources, const GameOptions& options);

}  // namespace qb::playtest
