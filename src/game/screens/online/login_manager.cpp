/*
 * Takes the token as the player's id and passes the login on to NetworkManager. Names go into the
 * shell's feature data, and nothing is sent from here.
 */
#include "game/screens/online/login_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/screens/online/network_manager.h"
#include "protocol/link/shell_link.h"
#include "publicbase.pb.h"

namespace qb {

void VantrelManager::LoginWithFB(const std::string& accessToken, const std::string& /*titleId*/) {
    PlayFabId = accessToken;
    // The id must come first: SetIsLoggedIn announces a login only when the id is not empty.
    NetworkManager::THIS->SetUserID(PlayFabId);
    NetworkManager::THIS->SetIsLoggedIn(true);
    LogInfo("Got PlayFabID: {}", PlayFabId);
}

void VantrelManager::UpdateName(const std::string& userName) {
    if (const auto shell = Scene::FindFirst<ShellLink>()) shell->Feature().set_name(userName);
}

}  // namespace qb
