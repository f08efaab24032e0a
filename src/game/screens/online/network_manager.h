#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/screens/online/login_manager.h"
#include "game/screens/online/network_data_manager.h"
#include "protocol/link/screen_links.h"

namespace qb {

// Hears of logins from the shell and owns the managers that act on them. The first one outlives scene loads.
class NetworkManager : public Component, public LoginListener {
public:
    static constexpr std::string_view kUserIdKey = "UserID";

    // Both are set from the first frame on.
    static inline Ref<NetworkManager> THIS;
    static inline Ref<NetworkDataManager> dataManager;
    // Raised only while a game scene is loaded, since the store is not settled before that.
    static inline Event<> OnLoginEvent;
    static inline Event<> OnLogoutEvent;

    // For a social layer to announce what it has fetched. The game service offers none.
    static inline Event<> OnFriendsOnMapLoaded, OnPlayerPictureLoaded, OnLevelLeadboardLoaded;
    static void FriendsOnMapLoaded() { OnFriendsOnMapLoaded.Raise(); }
    static void PlayerPictureLoaded() { OnPlayerPictureLoaded.Raise(); }
    static void LevelLeadboardLoaded() { OnLevelLeadboardLoaded.Raise(); }

    void LoginWithFB(const std::string& accessToken) override;
    void UpdateName(const std::string& userName) { loginManger->UpdateName(userName); }
    bool IsYou(std::string_view playFabId) const { return loginManger->IsYou(playFabId); }

    bool IsLoggedIn() const { return isLoggedIn; }
    void SetIsLoggedIn(bool value);
    const std::string& UserID() const { return userID; }
    // A change of user within one run wipes the last user's data and loads the game scene again.
    void SetUserID(const std::string& id);

private:
    void OnFirstFrame() override;

    void ForgetLastUser();
    Routine AnnounceLogin();

    std::unique_ptr<ILoginManager> loginManger;
    std::unique_ptr<NetworkDataManager> ownDataManager;
    bool isLoggedIn = false;
    std::string userID;
    // The map that still shows the last user's progress, until the scene is loaded again.
    Ref<Component> staleMap;
};

}  // namespace qb
