#pragma once

#include <memory>
#include <string_view>

namespace qb {

class LevelData;

class LoadingManager {
public:
    // A fresh record with its goal counters, which becomes LevelData::THIS. A level that is missing or cannot
    // be played throws an AssetError that names the file and the fault, and changes nothing.
    static std::shared_ptr<LevelData> LoadForPlay(int currentLevel);
    // The record without its counters: from the file `path` followed by the number, else from the list of
    // levels.
    static std::shared_ptr<LevelData> LoadlLevel(int currentLevel, std::string_view path);
    // The number of level files.
    static int GetLastLevelNum();
};

}  // namespace qb
