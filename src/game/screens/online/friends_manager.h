#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace qb {

struct FriendData {
    std::string userID, FacebookID, picture;
    int level = 0;
    std::string avatar;
};

struct LeadboardPlayerData {
    std::string Name, userID;
    int position = 0, score = 0;
    std::string picture;
    FriendData friendData;
};

// A social layer: friends on the map and the best players of a level.
class IFriendsManager {
public:
    using Players = std::function<void(const std::vector<LeadboardPlayerData>&)>;

    virtual ~IFriendsManager() = default;

    virtual void GetFriends(const std::function<void()>& callback) = 0;
    virtual void PlaceFriendsPositionsOnMap(const std::function<void()>& callback) = 0;
    virtual void GetLeadboardOnLevel(int LevelNumber, const Players& callback) = 0;
    virtual void Logout() = 0;
};

// The game service offers no social layer.
class VantrelFriendsManager final : public IFriendsManager {
public:
    void GetFriends(const std::function<void()>&) override {}
    void PlaceFriendsPositionsOnMap(const std::function<void()>&) override {}
    void GetLeadboardOnLevel(int, const Players&) override {}
    void Logout() override {}
};

// Passes on to a social layer when one is attached; none is.
class NetworkFriendsManager : public Tracked {
public:
    NetworkFriendsManager();

    void GetFriends();
    void PlaceFriendsPositionsOnMap();
    void GetLeadboardOnLevel(int LevelNumber);
    void Logout();

private:
    std::unique_ptr<IFriendsManager> friendsManager;
};

}  // namespace qb
