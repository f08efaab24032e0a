#pragma once

#include <array>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/resources/template.h"

// The record of one cell in a level file. Positions are (column, row), with row 0 at the top.

namespace qb {

enum class ItemsTypes;

enum class SquareTypes {
    NONE,  // a hole
    EmptySquare,
    SugarSquare,
    WireBlock,
    SolidBlock,
    ThrivingBlock,
    JellyBlock,
    SpiralBlock,
    UndestrBlock,
    BigBlock,
    Marshmello,
    ChocoSpread,
};

// What a spawner drops besides plain pieces.
enum class Spawners {
    None,
    SpiralBlock,
    TimeBomb,
    Ingredient,
    HORIZONTAL_STRIPED,
    VERTICAL_STRIPED,
    MARMALADE,
    MULTICOLOR,
};

// The side of its cell on which a spawner is drawn.
enum class RotationType { Top, Bottom, Left, right };

inline constexpr Vec2i kNoCell{-1, -1};

struct SquareTypeLayer {
    void Describe(Fields& fields);

    SquareTypes squareType = SquareTypes::NONE;
    // The layer is part of a big block whose top left cell is `originalPos`.
    bool anotherSquare = false;
    Vec2i originalPos = kNoCell;
    bool rotate = false;
};

struct IngredientSpawner {
    void Describe(Fields& fields);

    bool Ingredient_01 = false, Ingredient_02 = false;
};

struct SingleSpawn {
    void Describe(Fields& fields);
    // Null unless one of the two kinds is `Ingredient`.
    const IngredientSpawner* Ingredients() const;

    Spawners SpawnersType = Spawners::None, SpawnersType_2 = Spawners::None;
    // Each kind's share of the drops, from 0 to 1.
    float SpawnPersentage = 0, SpawnPersentage_2 = 0;
    IngredientSpawner IngredentSpawner_01, IngredentSpawner_02;
    RotationType rotationType = RotationType::Top;
};

// A piece that the level places.
struct ItemForEditor {
    void Describe(Fields& fields);

    ItemsTypes ItemType{};
    int Color = 0;  // -1 for a random one
    // Tells the ingredients apart; other kinds need none.
    Template Item;
    std::vector<Vec2i> TargetMarmaladePositions;
};

struct SquareBlocks {
    enum Side { kLeftSide, kRightSide, kTopSide, kBottomSide, kSideCount };

    void Describe(Fields& fields);
    SquareTypes TopLayerType() const { return blocks.empty() ? SquareTypes::NONE : blocks.back().squareType; }
    bool IsHole() const;
    bool HasBlocks() const {
        return TopLayerType() > SquareTypes::EmptySquare || block > SquareTypes::EmptySquare;
    }
    // Puts the layers in their templates' order, and drops repeats of the kinds that have a single layer.
    void SortMergeBlocks();

    static bool IsSeparatorRotated(int index) { return index == kLeftSide || index == kRightSide; }
    // The unit vector towards that side.
    static Vec2 GetSeparatorOffsetSimple(int index);

    // Bottom first. Loading fills an empty list from the four fields below.
    std::vector<SquareTypeLayer> blocks;
    SquareTypes block = SquareTypes::NONE, obstacle = SquareTypes::NONE;
    int blockLayer = 1, obstacleLayer = 1;

    std::vector<SingleSpawn> spawners;  // only the first is used
    Vec2i position{0};
    Vec2 direction{0};
    bool enterSquare = false;
    Vec2i teleportCoordinatesLinked = kNoCell;
    std::optional<ItemForEditor> item;
    // Walls, by Side.
    std::array<bool, kSideCount> separatorIndexes{};
};

// The pieces' pictures in one level, by colour.
struct SpritePerLevel {
    void Describe(Fields& fields);

    int level = 0;
    std::vector<Sprite> Sprites;
};

}  // namespace qb
