#pragma once

#include <string>

namespace qb {

inline constexpr int kMostStars = 3;

// The settings store's keys for what the player has earned in a level.
std::string LevelStarsKey(int level);
std::string BestScoreKey(int level);
// 0 to 3, whatever the store holds.
int StoredStars(int level);

// Where the map keeps the stars of its levels.
class IMapProgressManager {
public:
    virtual ~IMapProgressManager() = default;

    virtual int LoadLevelStarsCount(int level) const = 0;
    virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
    virtual void ClearLevelProgress(int level) = 0;
    virtual int GetLastLevel() = 0;
    virtual std::string GetLevelKey(int number) const = 0;
    virtual std::string GetScoreKey(int number) const = 0;
    virtual void SaveLevelStarsCount(int level, int starsCount, int score) = 0;
};

// Keeps them in the settings store.
class StoredMapProgressManager final : public IMapProgressManager {
public:
    // Level 0 counts as won.
    int LoadLevelStarsCount(int level) const override;
    void SaveLevelStarsCount(int level, int starsCount) override;
    void SaveLevelStarsCount(int level, int starsCount, int score) override;
    // Does not save the store.
    void ClearLevelProgress(int level) override;
    // The first level without stars, searched from the last answer upwards.
    int GetLastLevel() override;
    std::string GetLevelKey(int number) const override { return LevelStarsKey(number); }
    std::string GetScoreKey(int number) const override;

    int CurrentLevel();
    void SetCurrentLevel(int level) { currentLevel = level; }
    void OpenAllLevels();

private:
    int currentLevel = 0;
    int tempsaveCounter = 0;
};

}  // namespace qb
