/*
 * Makes up a level from a seed and writes it as two JSON texts, one for the level and one for its
 * goals. GenerateLevel draws the limits and boards while `contents` gathers the names of what the
 * boards hold, and Goals then asks only for things found there, besides fruit and stars. One
 * Random serves these draws in a fixed order, so the same seed gives the same level, and a draw
 * added in between changes those that follow.
 */
#include "playtest/level_generator.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/random.h"
#include "engine/resources/resources.h"
#include "playtest/board_generator.h"
#include "playtest/long_runs.h"

namespace qb::playtest {
namespace {

using nlohmann::json;

constexpr std::array kFruit{"piece_strawberry", "piece_blueberry", "piece_pear", "piece_lemon"};
constexpr std::array kBlockGoals{"SugarSquare",   "SolidBlock", "JellyBlock", "WireBlock",
                                 "ThrivingBlock", "Marshmello", "BigBlock"};

json Goals(const std::set<std::string>& contents, Random& random) {
    std::vector<json> fitting{
        {{"targetType", "CollectItems"},
         {"sprites", {random.Pick(kFruit)}},
         {"CountDrawer", random.Range(10, 60)}},
        {{"targetType", "Stars"}, {"CountDrawer", random.Range(1, 4)}},
    };
    for (const char* block : kBlockGoals) {
        if (contents.contains(block)) fitting.push_back({{"targetType", block}});
    }
    if (contents.contains("SpiralBlock")) fitting.push_back({{"targetType", "Spirals"}, {"CountDrawer", 4}});
    random.Shuffle(fitting);
    // The upper bound is left out, so one or two goals stay. `fitting` holds at least two by now,
    // so this only trims.
    fitting.resize(random.Range(1, 3));
    if (contents.contains("Ingredient")) {
        // Added after the trimming, so a level with ingredients never loses the goal that collects
        // them.
        fitting.push_back({{"targetType", "Ingredients"}, {"CountDrawer", random.Range(1, 4)}});
    }
    return {{"targets", fitting}};
}

}  // namespace

void LevelFiles::AddTo(Resources& resources, int number) const {
    resources.AddFile(fmt::format("Levels/Level_{}.json", number), level);
    resources.AddFile(fmt::format("Levels/Targets/TargetLevel{}.json", number), goals);
}

LevelFiles GenerateLevel(int seed, bool longRuns) {
    Random random(seed);
    const bool timed = random.Range(0, 8) == 0;
    const int colors = random.Range(4, 7);
    std::set<std::string> contents;
    json boards = json::array();
    for (int left = random.Range(0, 6) == 0 ? 2 : 1; left > 0; --left) {
        boards.push_back(GenerateBoard(random, colors, contents));
    }
    // Long runs have draws of their own, so that the rest of each board stays as it was.
    Random runs(~static_cast<std::uint64_t>(seed));
    constexpr int kTries = 8;
    for (json& board : boards) {
        if (!longRuns || runs.Range(0, 3) == 0) continue;
        // A run that does not fit places nothing and is drawn again; after eight failures the
        // board stays without one.
        for (int tries = 0; tries < kTries; ++tries) {
            if (AddLongRun(runs, board, colors)) break;
        }
    }
    const json level{
        {"limitType", timed ? "TIME" : "MOVES"},
        {"limit", timed ? random.Range(30, 70) : random.Range(10, 26)},
        {"colorLimit", colors},
        {"star1", 1000},
        {"star2", 2500},
        {"star3", 5000},
        {"enableMarmalade", random.Range(0, 5) == 0},
        {"SpawnerExits", contents.contains("Spawner")},
        {"target", "CollectItems"},
        {"fields", boards},
    };
    return {level.dump(), Goals(contents, random).dump()};
}

}  // namespace qb::playtest
