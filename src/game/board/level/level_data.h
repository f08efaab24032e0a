#pragma once

#include <memory>

#include "game/board/level/field_data.h"
#include "game/board/targets/target.h"
#include "game/board/targets/target_counter.h"

namespace qb {

enum class LIMIT { MOVES, TIME };

// One level. Each start plays on a fresh record, so its limit and counts can be changed freely.
class LevelData : public Tracked {
public:
    using Counters = std::vector<Ref<TargetCounter>>;

    // The record that was made last, by construction or by a load for play.
    static inline Ref<LevelData> THIS;

    explicit LevelData(int currentLevel);
    // Also loads the goal definitions. The start menu makes one just to drop it.
    LevelData(bool isPlaying, int currentLevel);
    void Describe(Fields& fields);

    // --- Boards

    FieldData& GetField() { return fields[currentSublevelIndex]; }
    // Also makes that board the current one.
    FieldData& GetField(int index);
    // Of the current board.
    int maxRows() const { return fields[currentSublevelIndex].maxRows; }
    int maxCols() const { return fields[currentSublevelIndex].maxCols; }
    void maxRows(int value) { fields[currentSublevelIndex].maxRows = value; }
    void maxCols(int value) { fields[currentSublevelIndex].maxCols = value; }
    const SquareBlocks& GetBlock(int row, int col) const { return GetBlock(Vec2i(col, row)); }
    const SquareBlocks& GetBlock(Vec2i cell) const { return fields[currentSublevelIndex].At(cell); }

    // --- Goals: level_data_targets.cpp

    // Builds the counters and the goal object. Throws AssetError.
    void InitTargetObjects();
    // Drops the goals that count themselves from the boards and found nothing there.
    void DropEmptyCounters();

    Target* GetTargetObject() const { return targetObject.get(); }
    Counters GetTargetCounters() const;
    Counters GetTargetsByAction(CollectingTypes action) const;
    // The ingredient goals that are not met yet.
    Counters GetOpenIngredientTargets() const;
    // Smallest count first; the stars goal only when it is the only one.
    Counters GetTargetContainersForUI() const;
    std::vector<Sprite> GetTargetSprites() const;
    // `skipStars` passes over spreading goals as well. Null when there is none.
    const TargetContainer* GetFirstTarget(bool skipStars) const;
    bool IsTargetByNameExist(std::string_view name) const;
    bool IsTargetByActionExist(CollectingTypes action) const;
    bool IsTotalTargetReached() const;
    bool IsTargetReachedSublevel() const;
    // Whether play goes on to the last move even when the goals are met.
    bool WaitForMoveOut() const;

    // These mark a new piece or block that belongs to a goal.
    void SetItemTarget(Ref<Item> item);
    void SetSquareTarget(SceneObject& block, SquareTypes kind);

    std::string GetSaveString() const;
    std::string GetLevelLogInfo() const;

    int levelNum;
    std::string Name;
    std::vector<FieldData> fields;
    int currentSublevelIndex = 0;

    LIMIT limitType = LIMIT::MOVES;
    int limit = 25;  // moves or seconds left
    int colorLimit = 5;
    int star1 = 100, star2 = 300, star3 = 500;
    int selectedTutorial = 0;
    bool enableMarmalade = false;
    bool SpawnerExits = false;
    bool generateIngredientOnlyFromSpawner = false;

    const TargetContainer* target = nullptr;
    std::unique_ptr<Target> targetObject;
    std::vector<SubTargetContainer> subTargetsContainers;
    std::vector<std::unique_ptr<TargetCounter>> TargetCounters;
};

}  // namespace qb
