/*
 * Loads every shipped level once and gathers in one Census what the levels use between them. Each
 * level is checked alone inside the loop for its stars, shape and width, while the checks of the
 * Census come after it, because a kind has to turn up in some level, not in each. An enum value,
 * goal or board feature that no level uses fails there, the first two by name.
 */
#include <set>

#include "engine/base/enum_names.h"
#include "game/board/level/loading_manager.h"
#include "game/pieces/items_types.h"
#include "game/support/level_test.h"

namespace qb {
namespace {

constexpr int kShippedLevels = 60;
constexpr int kWidestBoard = 9;

// The level's outline, whatever stands on it.
std::string ShapeOf(const LevelData& level) {
    // A new line starts at each cell in column 0, so a 2 by 2 board without its last cell gives
    // "\noo\no ". Several boards simply follow one another.
    std::string shape;
    for (const FieldData& field : level.fields) {
        for (const SquareBlocks& cell : field.levelSquares) {
            if (cell.position.x == 0) shape += '\n';
            shape += cell.IsHole() ? ' ' : 'o';
        }
    }
    return shape;
}

// What the levels use between them.
struct Census {
    void Add(const LevelData& level) {
        limits.insert(level.limitType);
        severalBoards |= level.fields.size() > 1;
        for (const auto& goal : level.TargetCounters) goals.insert(goal->targetLevel->name);
        for (const FieldData& field : level.fields) {
            for (const SquareBlocks& cell : field.levelSquares) Add(cell);
        }
    }

    void Add(const SquareBlocks& cell) {
        // A hole counts for nothing, even if it has walls or a teleport.
        if (cell.IsHole()) return;
        for (const SquareTypeLayer& layer : cell.blocks) blocks.insert(layer.squareType);
        for (const SingleSpawn& spawner : cell.spawners) spawners.insert(spawner.SpawnersType);
        if (cell.item) pieces.insert(cell.item->ItemType);
        directions.emplace(cell.direction.x, cell.direction.y);
        teleports |= cell.teleportCoordinatesLinked != kNoCell;
        walls |= std::ranges::count(cell.separatorIndexes, true) > 0;
    }

    // NONE and None are put in beforehand, since ExpectEveryKind would otherwise ask some level to
    // use them.
    std::set<SquareTypes> blocks{SquareTypes::NONE};
    std::set<ItemsTypes> pieces{ItemsTypes::SPIRAL};  // placed as a block
    std::set<Spawners> spawners{Spawners::None};
    std::set<LIMIT> limits;
    std::set<std::string> goals;
    std::set<std::pair<float, float>> directions;
    bool teleports = false, walls = false, severalBoards = false;
};

template <class Kind>
void ExpectEveryKind(const std::set<Kind>& used) {
    // The walk ends at the first value without a name, so the enum must count up from 0 without
    // gaps: values after a gap would go unchecked.
    for (int value = 0; !EnumName(static_cast<Kind>(value)).empty(); ++value) {
        EXPECT_TRUE(used.contains(static_cast<Kind>(value))) << EnumName(static_cast<Kind>(value));
    }
}

using ShippedLevelsTest = LevelTest;

TEST_F(ShippedLevelsTest, EachHasTheStarsGoalAndItsOwnShapeAndTogetherTheyUseEveryKind) {
    ASSERT_EQ(LoadingManager::GetLastLevelNum(), kShippedLevels);
    Census census;
    std::set<std::string> shapes;
    for (int number = 1; number <= kShippedLevels; ++number) {
        SCOPED_TRACE(testing::Message() << "level " << number);
        const auto level = LoadingManager::LoadForPlay(number);
        EXPECT_TRUE(level->IsTargetByNameExist("Stars"));
        EXPECT_TRUE(level->star1 < level->star2 && level->star2 < level->star3);
        EXPECT_TRUE(shapes.insert(ShapeOf(*level)).second)
            << "an earlier level has this shape:" << ShapeOf(*level);
        for (const FieldData& field : level->fields) EXPECT_LE(field.maxCols, kWidestBoard);
        census.Add(*level);
    }

    ExpectEveryKind(census.blocks);
    ExpectEveryKind(census.pieces);
    ExpectEveryKind(census.spawners);
    ExpectEveryKind(census.limits);
    for (const TargetContainer& goal : TargetEditorScriptable::Load().targets) {
        EXPECT_TRUE(census.goals.contains(goal.name)) << goal.name;
    }
    EXPECT_EQ(census.directions.size(), 4u);
    EXPECT_TRUE(census.teleports);
    EXPECT_TRUE(census.walls);
    EXPECT_TRUE(census.severalBoards);
}

}  // namespace
}  // namespace qb
