#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/base/reset_each_run.h"
#include "game/screens/online/data_manager.h"

namespace qb {

// Keeps the progress in the settings store and the server's record in step.
class NetworkDataManager : public Tracked {
public:
    // The server's highest level, as last learned or sent.
    static inline int LatestReachedLevel = 0;
    // Only a score above this is sent.
    static inline int LevelScoreCurrentRecord = 0;

    NetworkDataManager();

    // A win calls these three in this order: with the level, the next level, and the level again.
    void SetPlayerScore(int level, int score);
    void SetPlayerLevel(int level);
    void SetStars(int level);

    // Reconciles both sides; runs at each login. For each level the higher star count wins.
    void GetPlayerLevel();
    void GetStars();
    // Takes a level's score from the server.
    void GetPlayerScore(int level);
    void Logout();

    // The server keeps nothing more than the progress record.
    void SendLevelsUpdate() {}
    void sendUpdateBoost() {}
    void ClearAllData() {}
    void OpenAllLevel() {}
    void OpenNextLevel() {}
    void AddCurrency() {}
    int GetMaxLevel() const { return 0; }

private:
    void Reconcile(const StarsByLevel& onServer);
    void SyncAllData(int reached);
    void SendHigherStars(const StarsByLevel& onServer, int reached);

    static inline const ResetEachRun resets{LatestReachedLevel, LevelScoreCurrentRecord};

    std::unique_ptr<IDataManager> dataManager;
};

}  // namespace qb
