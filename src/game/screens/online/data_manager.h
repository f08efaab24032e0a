#pragma once

#include <functional>
#include <map>
#include <string>

namespace qb {

using StarsByLevel = std::map<int, int>;

// The server's record of the player's progress. The getters call back at once, or never while offline.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    virtual void SetPlayerScore(int level, int score) = 0;
    virtual void SetPlayerLevel(int level) = 0;
    virtual void GetPlayerLevel(const std::function<void(int)>& callback) = 0;
    virtual void GetPlayerScore(int level, const std::function<void(int)>& callback) = 0;
    // Without `save` the change goes out with the next report.
    virtual void SetStars(int stars, int level, bool save) = 0;
    virtual void GetStars(const std::function<void(const StarsByLevel&)>& callback) = 0;
    // Reports the stored stars of every level that the map has reached.
    virtual void SetTotalStars() = 0;
    virtual void SetBoosterData(const std::map<std::string, std::string>& boosters) = 0;
    virtual void GetBoosterData(const std::function<void(const std::map<std::string, int>&)>& callback) = 0;
    virtual void Logout() = 0;
};

// Edits the record that the shell holds, and has the shell send it. Without a shell it does nothing.
class VantrelDataManager final : public IDataManager {
public:
    void SetPlayerScore(int level, int score) override;
    void SetPlayerLevel(int level) override;
    void GetPlayerLevel(const std::function<void(int)>& callback) override;
    void GetPlayerScore(int level, const std::function<void(int)>& callback) override;
    // For the level in play.
    void GetPlayerScore(const std::function<void(int)>& callback);
    void SetStars(int stars, int level, bool save) override;
    void GetStars(const std::function<void(const StarsByLevel&)>& callback) override;
    void SetTotalStars() override;
    // The boost counts stay in the settings store.
    void SetBoosterData(const std::map<std::string, std::string>&) override {}
    void GetBoosterData(const std::function<void(const std::map<std::string, int>&)>&) override {}
    void Logout() override {}
};

}  // namespace qb
