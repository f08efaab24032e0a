/*
 * Keeps the login state and user id, and owns the managers for currency, friends and progress. A
 * login sets the id, then the state, and then waits for a usable map before raising OnLoginEvent.
 * Logging out raises its event at once.
 */
#include "game/screens/online/network_manager.h"

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "game/board/level/crossscene_data.h"
#include "game/screens/map/levels_map.h"
#include "protocol/link/shell_link.h"

namespace qb {

void NetworkManager::Describe(Fields& fields) {
    fields("titleId", titleId);
}

void NetworkManager::OnFirstFrame() {
    if (THIS) {
        Object().Destroy();
        return;
    }
    THIS = this;
    Object().KeepAcrossLoads();
    loginManger = std::make_unique<VantrelManager>();
    ownCurrencyManager = std::make_unique<NetworkCurrencyManager>();
    // The static references only point at the managers; the unique pointers own them.
    currencyManager = ownCurrencyManager.get();
    ownFriendsManager = std::make_unique<NetworkFriendsManager>();
    friendsManager = ownFriendsManager.get();
    ownDataManager = std::make_unique<NetworkDataManager>();
    dataManager = ownDataManager.get();
}

void NetworkManager::LoginWithFB(const std::string& accessToken) {
    THIS->loginManger->LoginWithFB(accessToken, THIS->titleId);
}

void NetworkManager::SetUserID(const std::string& id) {
    const std::string stored = Settings().GetString(kUserIdKey);
    // userID is empty until the first login of a run, so that login never wipes, even when another
    // id is stored. The wipe must precede the writes below, so that the new id survives it.
    if (id != stored && !stored.empty() && !userID.empty()) ForgetLastUser();
    userID = id;
    Settings().SetString(kUserIdKey, id);
    Settings().Save();
}

void NetworkManager::ForgetLastUser() {
    Settings().DeleteAllExcept(shell_keys::All());
    CrosssceneData::win = false;
    CrosssceneData::openNextLevel = false;
    staleMap = LevelsMap::_instance;
    if (staleMap) Scene::Load(Scene::Name());
}

void NetworkManager::SetIsLoggedIn(bool value) {
    isLoggedIn = value;
    // Drops an announcement still waiting, so a logout cancels it and a repeated login doesn't
    // leave two pending.
    StopAllRoutines();
    if (!value) {
        OnLogoutEvent.Raise();
    } else if (!userID.empty()) {
        StartRoutine(AnnounceLogin());
    }
}

// A game scene that finds the store wiped sets it up anew, which would erase stars fetched before it.
Routine NetworkManager::AnnounceLogin() {
    // staleMap empties when the reload destroys the old map, so the event waits for the new one.
    co_await WaitUntil([&] { return LevelsMap::_instance && !staleMap; });
    OnLoginEvent.Raise();
}

}  // namespace qb
