/*
 * Brings the local progress and the server's record together. A login event fetches the server's
 * level, then its stars, and Reconcile merges the two. Higher server stars are stored first; then
 * either the whole local progress or just the better stars are sent back. During play, the setters
 * pass on scores and levels only when they beat the last known values.
 */
#include "game/screens/online/network_data_manager.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/online/network_manager.h"

namespace qb {
namespace {

bool IsLoggedIn() {
    return NetworkManager::THIS->IsLoggedIn();
}

// Goes by the store, since a reconnect can come in the middle of a level, when the map is hidden.
int HighestOpenLevel() {
    // Level 1 counts as open even when no map node is found.
    int highest = 1;
    for (const Ref<MapLevel>& node : Scene::FindAll<MapLevel>(Search::IncludeInactive)) {
        if (!LevelsMap::IsLevelLocked(node->Number)) highest = std::max(highest, node->Number);
    }
    return highest;
}

// Returns whether the store has changed.
bool StoreHigherStars(const StarsByLevel& onServer) {
    bool changed = false;
    for (const auto& [level, stars] : onServer) {
        if (stars <= StoredStars(level)) continue;
        Settings().SetInt(LevelStarsKey(level), stars);
        changed = true;
    }
    // One save covers all the changes above.
    Settings().Save();
    return changed;
}

}  // namespace

NetworkDataManager::NetworkDataManager() : dataManager(std::make_unique<VantrelDataManager>()) {
    NetworkManager::OnLoginEvent.Subscribe(this, &NetworkDataManager::GetPlayerLevel);
    NetworkManager::OnLogoutEvent.Subscribe(this, &NetworkDataManager::Logout);
    LatestReachedLevel = 0;
}

void NetworkDataManager::Logout() {
    dataManager->Logout();
    NetworkManager::OnLoginEvent.Unsubscribe(this);
    NetworkManager::OnLogoutEvent.Unsubscribe(this);
}

void NetworkDataManager::SetPlayerScore(int level, int score) {
    // There is one record, not one per level: the score that GetPlayerScore fetched last.
    if (IsLoggedIn() && score > LevelScoreCurrentRecord) dataManager->SetPlayerScore(level, score);
}

void NetworkDataManager::SetPlayerLevel(int level) {
    if (IsLoggedIn() && level > LatestReachedLevel) dataManager->SetPlayerLevel(level);
}

void NetworkDataManager::SetStars(int level) {
    dataManager->SetStars(StoredStars(level), level, /*save=*/true);
}

void NetworkDataManager::GetPlayerScore(int level) {
    if (!IsLoggedIn()) return;
    dataManager->GetPlayerScore(level, [level](int score) {
        LevelScoreCurrentRecord = score;
        Settings().SetInt(BestScoreKey(level), score);
    });
}

void NetworkDataManager::GetPlayerLevel() {
    if (!IsLoggedIn()) return;
    dataManager->GetPlayerLevel([this](int level) {
        // Must precede SetPlayerLevel, which compares with it. For an empty record it becomes 0,
        // so level 1 passes the test and is sent.
        LatestReachedLevel = level;
        if (level <= 0) SetPlayerLevel(1);
        GetStars();
    });
}

void NetworkDataManager::GetStars() {
    if (!IsLoggedIn()) return;
    dataManager->GetStars([this](const StarsByLevel& onServer) { Reconcile(onServer); });
}

void NetworkDataManager::Reconcile(const StarsByLevel& onServer) {
    // Comes first, so that the open levels and the stars sent back below already include what the
    // server knew.
    const bool gainedStars = StoreHigherStars(onServer);
    const int reached = HighestOpenLevel();
    LogInfo("{} {}", reached, LatestReachedLevel);

    // With level 12 open here and 9 on the server, everything is sent. The result is kept because
    // SyncAllData raises LatestReachedLevel, after which the comparison would come out
    // differently.
    const bool serverIsBehind = reached > LatestReachedLevel;
    if (serverIsBehind) {
        LogInfo("reached higher level than synced");
        SyncAllData(reached);
    } else {
        SendHigherStars(onServer, reached);
    }

    // The redraw is skipped only when the server was behind and gave no new stars, since the store
    // then hasn't changed.
    if ((gainedStars || !serverIsBehind) && LevelsMap::_instance) LevelsMap::_instance->Reset();
    // After a push too: a player who has won levels offline is owed the day's gift all the same.
    if (MenuReference::THIS) MenuReference::THIS->ShowDailyReward();
}

void NetworkDataManager::SyncAllData(int reached) {
    for (int level = 1; level <= reached; ++level) {
        // Left unsent; the level report below carries all the stars. The caller ensures that
        // reached is above LatestReachedLevel, without which SetPlayerLevel would send nothing.
        dataManager->SetStars(StoredStars(level), level, /*save=*/false);
    }
    SetPlayerLevel(reached);
    for (int level = 1; level <= reached; ++level)
        SetPlayerScore(level, Settings().GetInt(BestScoreKey(level)));
    NetworkManager::currencyManager->SetBalance(Settings().GetInt("Gems"));
}

void NetworkDataManager::SendHigherStars(const StarsByLevel& onServer, int reached) {
    std::vector<int> bettered;
    for (int level = 1; level <= reached; ++level) {
        // A level missing on the server counts as 0 stars. With 3, 2 and 1 stars stored for levels
        // 1 to 3, and 3 and 1 on the server for the first two, levels 2 and 3 are collected.
        if (StoredStars(level) > (onServer.contains(level) ? onServer.at(level) : 0))
            bettered.push_back(level);
    }
    // Collecting first shows which edit is the last, and only that one triggers a report. An empty
    // list sends nothing.
    for (int level : bettered)
        dataManager->SetStars(StoredStars(level), level, /*save=*/level == bettered.back());
}

}  // namespace qb
