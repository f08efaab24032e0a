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

void ReadLevel(const Value& record, LevelData& level) {
    if (!record.IsRecord()) record.Fail("expected a record");
    Read(record, level);
    if (level.fields.empty()) record.Fail("the level has no board");
    if (level.colorLimit < kFewestColors || level.colorLimit > kMostColors) {
        record["colorLimit"].Fail(fmt::format("expected {} to {} colours", kFewestColors, kMostColors));
    }

    level.targetObject = level.target ? Target::Create(level.target->name) : nullptr;
    if (!level.targetObject) record["target"].Fail("this goal cannot be the main one of a level");
    if (!record.Has("subTargetsContainers")) {
        level.subTargetsContainers = SubTargetContainer::Of(*level.target, level.levelNum);
    }
}

// A level's own file comes before its entry in the list of levels.
void FindAndReadLevel(LevelData& level) {
    Resources& resources = Resources::Current();
    const std::string path = fmt::format("{}{}", kLevelPrefix, level.levelNum);
    if (!resources.Exists(path) && resources.Exists(kLevelList) && level.levelNum >= 1) {
        const Value file = resources.Load(kLevelList);
        const Value levels = file["levels"];
        const size_t index = level.levelNum - 1;
        if (index < levels.Count()) return ReadLevel(levels[index], level);
    }
    ReadLevel(resources.Load(path), level);
}

}  // namespace

std::shared_ptr<LevelData> LoadingManager::LoadForPlay(int currentLevel) {
    const auto level = std::make_shared<LevelData>(currentLevel);
    FindAndReadLevel(*level);
    level->InitTargetObjects();

    Engine::Local<LastLoaded>().level = level;
    LevelData::THIS = level.get();
    return level;
}

int LoadingManager::GetLastLevelNum() {
    const auto isLevel = [](const std::string& path) { return path.starts_with(kLevelPrefix); };
    return static_cast<int>(std::ranges::count_if(Resources::Current().List("Levels"), isLevel));
}

}  // namespace qb
