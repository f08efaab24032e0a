/*
 * Shows the dispenser on a spawner cell and chooses what it drops when the cell is empty.
 * CheckNullItem calls DropFromSpawner again each frame until a piece arrives, so a single attempt
 * may drop nothing. Ingredients follow the level's open goals, while other kinds are drawn by
 * weight; both end in GenItem, where the kind NONE means an ordinary piece.
 */
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "game/board/blocks/disperser.h"
#include "game/board/level_in_play.h"
#include "game/board/square.h"
#include "game/pieces/items_types.h"

namespace qb {
namespace {

constexpr Vec2 kSpawnerPosition{0, 1.6f};
constexpr float kSpawnerScale = 1.6f;
constexpr float kWeightShift = 0.0001f;

// A kind without a case of its own ends as NONE and so drops an ordinary piece.
ItemsTypes PieceKindOf(Spawners kind) {
    switch (kind) {
        case Spawners::None: break;
        case Spawners::SpiralBlock: return ItemsTypes::SPIRAL;
        case Spawners::TimeBomb: return ItemsTypes::TimeBomb;
        case Spawners::Ingredient: return ItemsTypes::INGREDIENT;
        case Spawners::HORIZONTAL_STRIPED: return ItemsTypes::HORIZONTAL_STRIPED;
        case Spawners::VERTICAL_STRIPED: return ItemsTypes::VERTICAL_STRIPED;
        case Spawners::MARMALADE: return ItemsTypes::MARMALADE;
        case Spawners::MULTICOLOR: return ItemsTypes::MULTICOLOR;
    }
    return ItemsTypes::NONE;
}

}  // namespace

// Sets the Spawner that DropFromSpawner animates, so it has to run before the first drop.
void Square::CreateSpawner() {
    if (!isSpawnerPoint) return;
    const Ref<SceneObject> visual = LevelManager::THIS->dispenserSpawner.Instantiate(&Object());
    visual->SetLocalScale(Vec2(kSpawnerScale));
    visual->SetLocalPosition(kSpawnerPosition);
    Spawner = visual->GetComponent<Disperser>();
    Spawner->SetSpawnRenderer(SpawnerType);
    Spawner->SetRotation(SpawnerType.rotationType);
}

void Square::DropFromSpawner() {
    if (const IngredientSpawner* kinds = SpawnerType.Ingredients()) {
        DropIngredient(*kinds);
        return;
    }
    const Spawners kind = getSpawnersProbability(SpawnerType);
    if (kind == Spawners::None) {
        GenItem(true, ItemsTypes::NONE, kRandomColor, nullptr, false);
        return;
    }
    Spawner->Animate();
    // The last argument is noAnim: of these kinds, only a spiral plays its appearing animation.
    GenItem(true, PieceKindOf(kind), kRandomColor, nullptr, kind != Spawners::SpiralBlock);
}

Spawners Square::getSpawnersProbability(const SingleSpawn& singleSpawn) {
    // The shift keeps two equal weights apart as keys of one table.
    const float first =
        singleSpawn.SpawnPersentage == 0 ? kWeightShift : singleSpawn.SpawnPersentage - kWeightShift;
    const float second = singleSpawn.SpawnPersentage_2;
    const float roll = RulesRandom().Value();
    Spawners kind = Spawners::None;
    // The second kind takes the low end of the roll and the first kind the stretch after it. With
    // weights 0.3 and 0.2, a roll of 0.1 gives the second, 0.4 the first, and 0.7 None.
    if (roll < second) {
        kind = singleSpawn.SpawnersType_2;
    } else if (roll < first + second) {
        kind = singleSpawn.SpawnersType;
    }

    // A spawner of two kinds never drops the same one twice running.
    if (singleSpawn.SpawnersType == Spawners::None || singleSpawn.SpawnersType_2 == Spawners::None)
        return kind;
    // Prev takes the rolled kind even when the drop is suppressed, and takes None too. Rolls of A,
    // A, None, A therefore return A, None, None, A.
    return std::exchange(Prev, kind) == kind ? Spawners::None : kind;
}

void Square::DropIngredient(const IngredientSpawner& kinds) {
    if (!kinds.Ingredient_01 && !kinds.Ingredient_02) return;
    // Every second attempt passes, which spaces the drops by a frame.
    const bool due = !SpawnOneByOne;
    SpawnOneByOne = !SpawnOneByOne;
    if (!due) return;

    if (kinds.Ingredient_01 && kinds.Ingredient_02) {
        GenIngredientOneByOne();
    } else {
        // Stored before the call because GenItem reads this member, not an argument, to choose
        // between the two ingredients.
        CurrentIngredientType =
            kinds.Ingredient_01 ? IngredientType::ingredient_01 : IngredientType::ingredient_02;
        GenIngredientOneByOne(CurrentIngredientType);
    }
}

void Square::GenIngredientOneByOne() {
    const LevelData::Counters goals = LevelInPlay().GetOpenIngredientTargets();
    if (goals.empty()) {
        GenItem(true, ItemsTypes::NONE, kRandomColor, nullptr, false);
        return;
    }
    const std::string name = RulesRandom().Pick(goals)->extraObject.Name();
    // Goals are matched to ingredients by the name of their picture; a name outside the enum
    // leaves the previous type in place.
    CurrentIngredientType = EnumFromName<IngredientType>(name).value_or(CurrentIngredientType);
    GenIngredientOneByOne(CurrentIngredientType);
}

void Square::GenIngredientOneByOne(IngredientType ingredientType) {
    const LevelData::Counters goals = LevelInPlay().GetOpenIngredientTargets();
    const auto goal = std::ranges::find_if(goals, [ingredientType](const Ref<TargetCounter>& counter) {
        return counter->extraObject.Name() == EnumName(ingredientType);
    });
    // One ingredient of a kind at a time: while one is under way, a goal that still needs two gets
    // an ordinary piece here. The same happens in a bottom cell, so the cell is filled either way.
    const bool due =
        goal != goals.end() && (*goal)->CountUnderWay() == 0 && !IsBottom() && (*goal)->count >= 1;
    GenItem(true, due ? ItemsTypes::INGREDIENT : ItemsTypes::NONE, kRandomColor, nullptr, false);
}

}  // namespace qb
