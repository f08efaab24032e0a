/*
 * Stores stars and scores per level in the settings and works out from the stars how far the
 * player has come. GetLastLevel counts upwards over won levels, and CurrentLevel starts from its
 * answer until SetCurrentLevel replaces it.
 */
#include "game/screens/map/map_progress.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace qb {
namespace {

constexpr int kLastLevelToOpen = 999;

}  // namespace

std::string LevelStarsKey(int level) {
    return fmt::format("Level.{:03}.StarsCount", level);
}

std::string BestScoreKey(int level) {
    return fmt::format("Score{}", level);
}

int StoredStars(int level) {
    return std::clamp(Settings().GetInt(LevelStarsKey(level)), 0, kMostStars);
}

// Not the key of BestScoreKey: level 7 gives "Level.007.Score" here and "Score7" there.
std::string StoredMapProgressManager::GetScoreKey(int number) const {
    return fmt::format("Level.{:03}.Score", number);
}

int StoredMapProgressManager::LoadLevelStarsCount(int level) const {
    // GetLastLevel begins at level 0 and would stop there without this star.
    return level == 0 ? 1 : StoredStars(level);
}

void StoredMapProgressManager::SaveLevelStarsCount(int level, int starsCount) {
    Settings().SetInt(GetLevelKey(level), starsCount);
    if (GetLastLevel() < level) Settings().SetInt("LastLevel", level);
    Settings().Save();
}

void StoredMapProgressManager::SaveLevelStarsCount(int level, int starsCount, int score) {
    // Needs no save of its own, since the call below saves the store with both values in it.
    Settings().SetInt(GetScoreKey(level), score);
    SaveLevelStarsCount(level, starsCount);
}

void StoredMapProgressManager::ClearLevelProgress(int level) {
    Settings().DeleteKey(GetLevelKey(level));
}

// With stars on levels 1 to 4 the counter climbs from 0 to 5, and the next call starts at 5.
int StoredMapProgressManager::GetLastLevel() {
    while (LoadLevelStarsCount(tempsaveCounter) >= 1) ++tempsaveCounter;
    return tempsaveCounter;
}

int StoredMapProgressManager::CurrentLevel() {
    // Zero stands for not chosen yet. Once set, the value no longer follows GetLastLevel.
    if (currentLevel == 0) currentLevel = GetLastLevel();
    return currentLevel;
}

void StoredMapProgressManager::OpenAllLevels() {
    for (int level = 1; level <= kLastLevelToOpen; ++level) SaveLevelStarsCount(level, kMostStars);
}

}  // namespace qb
