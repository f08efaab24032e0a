/*
 * Puts itself on the level's _stopFall list at its first frame, and takes itself off when
 * disabled.
 */
#include "game/pieces/game_blocker.h"

#include "game/flow/level_manager.h"

namespace qb {

void GameBlocker::OnFirstFrame() {
    LevelManager::THIS->_stopFall.emplace_back(this);
}

void GameBlocker::OnDisable() {
    if (LevelManager::THIS) std::erase(LevelManager::THIS->_stopFall, this);
    Remove();
}

}  // namespace qb
