#pragma once

#include <string>

namespace qb {
class Resources;
}

namespace qb::playtest {

// The two files of a level.
struct LevelFiles {
    std::string level, goals;

    // Makes them level `number`, ahead of any file on disk.
    void AddTo(Resources& resources, int number) const;
};

// A valid level that nobody designed, with any mix of the game's mechanics. It need not be winnable.
LevelFiles GenerateLevel(int seed);

}  // namespace qb::playtest
