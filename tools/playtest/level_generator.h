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

// A valid level that nobody designed, with any mix of the game's mechanics. It need not be winnable. Two
// boards in three also hold a long row or column of one colour, or both crossing; without `longRuns` the
// level is as it was before they were added, which keeps the games that tests replay.
LevelFiles GenerateLevel(int seed, bool longRuns = true);

}  // namespace qb::playtest
