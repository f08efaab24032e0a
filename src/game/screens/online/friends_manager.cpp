/*
 * Forwards friend and leaderboard requests to an attached social layer and turns its answers into
 * NetworkManager's events. Without a layer, each request ends at its null check and no event is
 * raised from here. Logging out reaches the layer through the event subscribed to on construction.
 */
#include "game/screens/online/friends_manager.h"

#include "engine/base/log.h"
#include "game/screens/online/network_manager.h"

namespace qb {

NetworkFriendsManager::NetworkFriendsManager() {
    NetworkManager::OnLogoutEvent.Subscribe(this, &NetworkFriendsManager::Logout);
}

void NetworkFriendsManager::GetFriends() {
    LogInfo("Get Friends Called..");
    if (!NetworkManager::THIS->IsLoggedIn()) return;
    LogInfo("Get Friends Called.. isLoggedIn check complete...");
    if (friendsManager) friendsManager->GetFriends(NetworkManager::FriendsOnMapLoaded);
}

void NetworkFriendsManager::PlaceFriendsPositionsOnMap() {
    if (friendsManager) friendsManager->PlaceFriendsPositionsOnMap(NetworkManager::FriendsOnMapLoaded);
}

void NetworkFriendsManager::GetLeadboardOnLevel(int LevelNumber) {
    if (!friendsManager) return;
    friendsManager->GetLeadboardOnLevel(LevelNumber, [](const std::vector<LeadboardPlayerData>& players) {
        // Stored before the event is raised, so listeners find the new list there.
        NetworkManager::THIS->leadboardList = players;
        NetworkManager::LevelLeadboardLoaded();
    });
}

void NetworkFriendsManager::Logout() {
    if (friendsManager) friendsManager->Logout();
}

}  // namespace qb
