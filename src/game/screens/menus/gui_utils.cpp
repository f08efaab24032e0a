/*
 * Starts a level from the map, or turns the request into the life shop when no life is left.
 */
#include "game/screens/menus/gui_utils.h"

#include "game/flow/level_manager.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/menu_reference.h"

namespace qb {

void GUIUtils::OnCreate() {
    THIS = this;
}

void GUIUtils::StartGame() {
    LevelManager& level = *LevelManager::THIS;
    if (InitScript::lifes <= 0 && !level.DebugSettings.AI) {
        BuyLifeShop();
        return;
    }
    level.SetGameStatus(GameState::PrepareGame);
    // Read again after the change: a state still at Map means no level was entered, so no life is
    // spent.
    if (level.gameStatus() != GameState::Map) InitScript::Instance->SpendLife(1);
}

void GUIUtils::BuyLifeShop() {
    if (InitScript::lifes < InitScript::Instance->CapOfLife)
        MenuReference::Show(MenuReference::THIS->LiveShop);
}

}  // namespace qb
