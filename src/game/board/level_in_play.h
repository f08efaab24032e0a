#pragma once

#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"

namespace qb {

// Not always LevelData::THIS: a menu may load a level just to show its goals.
inline LevelData& LevelInPlay() {
    return *LevelManager::THIS->levelData;
}

}  // namespace qb
