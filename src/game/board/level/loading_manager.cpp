/*
 * Turns a level number into a LevelData record that has passed its checks, and can put that record
 * in play. LoadForPlay gets the record from LoadlLevel, which picks the source and hands the
 * parsed value to ReadLevel. The current record is shared through LevelData::THIS, so a load that
 * throws has to put the earlier pointer back.
 */
#include "game/board/level/loading_manager.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "game/board/level/level_data.h"

namespace qb {
namespace {

constexpr std::string_view kLevelPrefix = "Levels/Level_";
constexpr std::string_view kLevelList = "Levels/LevelScriptable";
constexpr int kFewestColors = 3, kMostColors = 6;

// Keeps LevelData::THIS alive when the caller lets go of it.
struct LastLoaded {
    std::shared_ptr<LevelData> level;
};

std::shared_ptr<LevelData> ReadLevel(const Value& record, int number) {
    if (!record.IsRecord()) record.Fail("expected a record");
    auto level = std::make_shared<LevelData>(number);
    Read(record, *level);
    if (level->fields.empty()) record.Fail("the level has no board");
    // Both ends are allowed: 3 and 6 pass, while 2 and 7 are refused.
    if (level->colorLimit < kFewestColors || level->colorLimit > kMostColors) {
        record["colorLimit"].Fail(fmt::format("expected {} to {} colours", kFewestColors, kMostColors));
    }

    if (!level->target) record.Fail("the level names no goal (\"target\")");
    level->targetObject = Target::Create(level->target->name);
    if (!level->targetObject) record["target"].Fail("this goal cannot be the main one of a level");
    // A record without this key gets containers derived from its main goal, so the goal must have
    // been checked by now.
    if (!record.Has("subTargetsContainers")) {
        level->subTargetsContainers = SubTargetContainer::Of(*level->target, number);
    }
    return level;
}

}  // namespace

std::shared_ptr<LevelData> LoadingManager::LoadlLevel(int currentLevel, std::string_view path) {
    Resources& resources = Resources::Current();
    const std::string ownFile = fmt::format("{}{}", path, currentLevel);
    // A level's own file wins over the list. The test for 1 or more keeps the subtraction below
    // from wrapping round: level 1 reads entry 0, and level 0 goes on to the file load.
    if (!resources.Exists(ownFile) && resources.Exists(kLevelList) && currentLevel >= 1) {
        const Value list = resources.Load(kLevelList);
        const Value levels = list["levels"];
        const size_t index = currentLevel - 1;
        if (index < levels.Count()) return ReadLevel(levels[index], currentLevel);
    }
    return ReadLevel(resources.Load(ownFile), currentLevel);
}

std::shared_ptr<LevelData> LoadingManager::LoadForPlay(int currentLevel) {
    // Each record made on the way becomes THIS; a refused level leaves the last good one.
    const Ref<LevelData> before = LevelData::THIS;
    std::shared_ptr<LevelData> level;
    try {
        level = LoadlLevel(currentLevel, kLevelPrefix);
        // Before its goal counters are built: they read the record in play.
        LevelData::THIS = level.get();
        level->InitTargetObjects();
    } catch (...) {
        LevelData::THIS = before;
        throw;
    }

    // Reached only on success. Until here the previous record is still held, so `before` points to
    // a living level if the catch block has to restore it.
    Engine::Local<LastLoaded>().level = level;
    return level;
}

int LoadingManager::GetLastLevelNum() {
    const auto isLevel = [](const std::string& path) { return path.starts_with(kLevelPrefix); };
    // This counts files and does not parse their numbers: files 1, 2 and 5 give 3. Levels that
    // exist only in the list are not counted.
    return static_cast<int>(std::ranges::count_if(Resources::Current().List("Levels"), isLevel));
}

}  // namespace qb
