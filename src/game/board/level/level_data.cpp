/*
 * Sets up a level record, binds its fields to their names in the file and formats short summaries
 * of it. Constructing a record also makes it the current one through `THIS`, so the latest one
 * replaces any before it.
 */
#include "game/board/level/level_data.h"

#include <fmt/core.h>

#include "game/board/level/unused_fields.h"

namespace qb {

LevelData::LevelData(int currentLevel) : levelNum(currentLevel), Name(fmt::format("Level {}", currentLevel)) {
    THIS = this;
}

// The flag's value is ignored; its presence selects this overload.
LevelData::LevelData([[maybe_unused]] bool isPlaying, int currentLevel) : LevelData(currentLevel) {
    TargetEditorScriptable::Load();
}

void LevelData::Describe(Fields& record) {
    record("fields", fields);
    record("target", target);
    record("subTargetsContainers", subTargetsContainers);
    record("limitType", limitType);
    record("limit", limit);
    record("colorLimit", colorLimit);
    record("star1", star1);
    record("star2", star2);
    record("star3", star3);
    record("selectedTutorial", selectedTutorial);
    record("enableMarmalade", enableMarmalade);
    record("SpawnerExits", SpawnerExits);
    record("generateIngredientOnlyFromSpawner", generateIngredientOnlyFromSpawner);
    SkipUnused(record,
               {"Name", "levelNum", "hashCode", "targetIndex", "ingrCountTarget", "currentSublevelIndex"});
}

// The switch lasts: later calls without an index use this board too. `index` is not checked.
FieldData& LevelData::GetField(int index) {
    currentSublevelIndex = index;
    return GetField();
}

// Counts of 3 and 12 give "3/12/"; without subtargets the text is empty.
std::string LevelData::GetSaveString() const {
    std::string text;
    for (const SubTargetContainer& subTarget : subTargetsContainers)
        text += fmt::format("{}/", subTarget.count);
    return text;
}

std::string LevelData::GetLevelLogInfo() const {
    return fmt::format("star:{}-{}-{} type:{} limit:{}", star1, star2, star3, EnumName(limitType), limit);
}

}  // namespace qb
