#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/screens/online/currency_manager.h"
#include "game/screens/online/friends_manager.h"
#include "game/screens/online/login_manager.h"
#include "game/screens/online/network_data_manager.h"
#include "protocol/link/screen_links.h"

namespace qb {

// Hears of logins from the shell and owns the managers that act on them. The first one outlives scene loads.
class NetworkManager : public Component, public LoginListener {
public:
    static constexpr std::string_view kUserIdKey = "UserID";

    // Set from the first frame on.
    static inline Ref<NetworkManager> THIS;
    static inline Ref<NetworkCurrencyManager> currencyManager;
    static inline Ref<NetworkDataManager> dataManager;
    static inline Ref<NetworkFriendsManager> friendsManager;
    // Raised only while a game scene is loaded, since the store is not settled before that.
    static inline Event<> OnLoginEvent;
    static inline Event<> OnLogoutEvent;

    // For a social layer to announce what it has fetched. The game service offers none.
    static inline Event<> OnFriendsOnMapLoaded, OnPlayerPictureLoaded, OnLevelLeadboardLoaded;
    static void FriendsOnMapLoaded() { OnFriendsOnMapLoaded.Raise(); }
    static void PlayerPictureLoaded() { OnPlayerPictureLoaded.Raise(); }
    static void LevelLeadboardLoaded() { OnLevelLeadboardLoaded.Raise(); }

    void Describe(Fields& fields) override;

    void LoginWithFB(const std::string& accessToken) override;
    void UpdateName(const std::string& userName) { loginManger->UpdateName(userName); }
    bool IsYou(std::string_view playFabId) const { return loginManger->IsYou(playFabId); }
    void OpenAllLevel() {}

    bool IsLoggedIn() const { return isLoggedIn; }
    void SetIsLoggedIn(bool value);
    const std::string& UserID() const { return userID; }
    // A change of user within one run wipes the last user's data and loads the game scene again.
    void SetUserID(const std::string& id);

    std::vector<LeadboardPlayerData> leadboardList;

private:
    void OnFirstFrame() override;

    void ForgetLastUser();
    Routine AnnounceLogin();

    std::unique_ptr<ILoginManager> loginManger;
    std::unique_ptr<NetworkCurrencyManager> ownCurrencyManager;
    std::unique_ptr<NetworkFriendsManager> ownFriendsManager;
    std::unique_ptr<NetworkDataManager> ownDataManager;
    std::string titleId;
    bool isLoggedIn = false;
    std::string userID;
    // The map that still shows the last user's progress, until the scene is loaded again.
    Ref<Component> staleMap;
};

}  // namespace qb
