#pragma once

#include <memory>

namespace qb {

class LevelData;

class LoadingManager {
public:
    // A fresh record with its goal counters, which becomes LevelData::THIS. A level that is missing or cannot
    // be played throws an AssetError that names the file and the fault, and changes nothing.
    static std::shared_ptr<LevelData> LoadForPlay(int currentLevel);
    // The number of level files.
    static int GetLastLevelNum();
};

}  // namespace qb
