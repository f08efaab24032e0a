/*
 * Maps the fields of a cell's record to members by name and answers questions about the cell's
 * stack of layers. The Describe methods nest: a cell describes its layers, spawners and placed
 * piece, whose own Describe methods name their fields. In the stack the last layer is the top one,
 * and the hole test and the merging both depend on that order.
 */
#include "game/board/level/square_blocks.h"

#include "engine/resources/fields.h"
#include "game/board/blocks/block_templates.h"
#include "game/board/level/unused_fields.h"
#include "game/pieces/items_types.h"

namespace qb {

void SquareTypeLayer::Describe(Fields& fields) {
    fields("squareType", squareType);
    fields("anotherSquare", anotherSquare);
    fields("originalPos", originalPos);
    fields("rotate", rotate);
    SkipUnused(fields, {"size"});
}

void IngredientSpawner::Describe(Fields& fields) {
    fields("Ingredient_01", Ingredient_01);
    fields("Ingredient_02", Ingredient_02);
    SkipUnused(fields, {"Ingredient_01_persentage", "Ingredient_02_persentage"});
}

void SingleSpawn::Describe(Fields& fields) {
    fields("SpawnersType", SpawnersType);
    fields("SpawnersType_2", SpawnersType_2);
    fields("SpawnPersentage", SpawnPersentage);
    fields("SpawnPersentage_2", SpawnPersentage_2);
    fields("IngredentSpawner_01", IngredentSpawner_01);
    fields("IngredentSpawner_02", IngredentSpawner_02);
    fields("rotationType", rotationType);
    SkipUnused(fields, {"SpawnId", "position", "direction"});
}

// The first kind wins when both are `Ingredient`. The pointer leads into this object, so it must
// not outlive it.
const IngredientSpawner* SingleSpawn::Ingredients() const {
    if (SpawnersType == Spawners::Ingredient) return &IngredentSpawner_01;
    return SpawnersType_2 == Spawners::Ingredient ? &IngredentSpawner_02 : nullptr;
}

void ItemForEditor::Describe(Fields& fields) {
    fields("ItemType", ItemType);
    fields("Color", Color);
    fields("Item", Item);
    fields("TargetMarmaladePositions", TargetMarmaladePositions);
    SkipUnused(fields, {"Texture", "colors", "ItemInterface", "EnableMarmaladeTargets", "order"});
}

void SquareBlocks::Describe(Fields& fields) {
    fields("blocks", blocks);
    fields("spawners", spawners);
    fields("block", block);
    fields("blockLayer", blockLayer);
    fields("obstacle", obstacle);
    fields("obstacleLayer", obstacleLayer);
    fields("direction", direction);
    fields("enterSquare", enterSquare);
    fields("teleportCoordinatesLinked", teleportCoordinatesLinked);
    fields("item", item);
    fields("separatorIndexes", separatorIndexes);
    SkipUnused(fields, {"position", "isEnterTeleport", "teleportCoordinatesLinkedBack", "guiRect"});
}

// Either source can mark a hole: the single `block` field or the top of the list. The test for an
// empty list is needed because TopLayerType also gives NONE when there are no layers, which alone
// does not make a hole.
bool SquareBlocks::IsHole() const {
    return block == SquareTypes::NONE || (!blocks.empty() && TopLayerType() == SquareTypes::NONE);
}

void SquareBlocks::SortMergeBlocks() {
    std::vector<SquareTypeLayer> merged;
    for (const SquareTypeLayer& layer : blocks) {
        if (layer.squareType == SquareTypes::NONE) continue;
        const bool repeated = std::ranges::count(merged, layer.squareType, &SquareTypeLayer::squareType) > 0;
        const Template found = FindBlockTemplate(layer.squareType);
        // A repeat stays only if its template has a LayeredBlock. Two SugarSquare layers therefore
        // stay two with that component and become one without it; a kind with no template is also
        // kept once.
        if (!repeated || (found && found.GetComponent<LayeredBlock>())) merged.push_back(layer);
    }
    // The sort is stable, so layers of equal order keep their order from the file, and with it
    // which of them is on top. A kind without a template sorts as 0; a template that is found must
    // carry a BindLayer.
    std::ranges::stable_sort(merged, {}, [](const SquareTypeLayer& layer) {
        const Template found = FindBlockTemplate(layer.squareType);
        return found ? found.GetComponent<BindLayer>()->order : 0;
    });
    blocks = std::move(merged);
}

Vec2 SquareBlocks::GetSeparatorOffsetSimple(int index) {
    // The entries follow the order of Side, so index 2, kTopSide, gives kUp. Change both together.
    // An index outside the four sides gives a zero vector.
    constexpr std::array<Vec2, kSideCount> kOffsets{kLeft, kRight, kUp, kDown};
    return index >= 0 && index < kSideCount ? kOffsets[index] : kZero;
}

void SpritePerLevel::Describe(Fields& fields) {
    fields("Sprites", Sprites);
    fields("level", level);
}

}  // namespace qb
