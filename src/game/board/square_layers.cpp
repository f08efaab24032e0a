/*
 * Fills a cell's stack of layers, both from the level's data and when a block spreads in play. New
 * layers go through AddLayer, which instantiates the template under the cell, lists it in
 * subSquares and takes the cell's type from the top of the stack. A spiral never joins the stack
 * but goes to GenSpiral as a piece. A block over several cells is one object that each of them
 * lists, so its owner cell has to be built first.
 */
#include "engine/base/enum_names.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/blocks/block_templates.h"
#include "game/board/field_board.h"
#include "game/board/level_in_play.h"

namespace qb {
namespace {

// Among equal sorting orders, these put spread jelly over its cell and an obstacle over both.
constexpr float kSpreadDepth = -0.01f;
constexpr float kObstacleDepth = -0.5f;

}  // namespace

// Looks through the whole stack, so a kind buried under another layer still counts.
bool Square::IsTypeExist(SquareTypes kind) const {
    return std::ranges::any_of(subSquares, [kind](const Ref<Square>& layer) { return layer->type == kind; });
}

// The level's data comes in one of two forms: with an empty list the single block and obstacle
// fields apply, and the loop below has nothing to do.
void Square::SetType(const SquareBlocks& sqBlock) {
    if (sqBlock.blocks.empty())
        SetType(sqBlock.block, sqBlock.blockLayer, sqBlock.obstacle, sqBlock.obstacleLayer);
    for (int i = 0; i < std::ssize(sqBlock.blocks); ++i) {
        CreateSubblock(GetLayerTemplate(sqBlock, i), i, sqBlock.blocks[i]);
        // A chocolate spawner's cell is no part of the playing area.
        if (type == SquareTypes::ChocoSpread) type = SquareTypes::NONE;
    }
}

void Square::CreateSubblock(const Template& layerTemplate, int index, const SquareTypeLayer& layerSquare) {
    const SquareTypes kind = layerSquare.squareType;
    if (!layerTemplate || kind == SquareTypes::NONE || kind == SquareTypes::EmptySquare) return;
    // A spiral is a piece, made in place of its layer.
    if (kind == SquareTypes::SpiralBlock) return GenSpiral();

    if (layerSquare.anotherSquare) {
        const Squares& ownerLayers = field->GetSquare(Vec2(layerSquare.originalPos))->subSquares;
        const auto shared =
            std::ranges::find(ownerLayers, kind, [](const Ref<Square>& layer) { return layer->type; });
        if (shared != ownerLayers.end()) subSquares.push_back(*shared);
        return;
    }

    Square& layer = AddLayer(layerTemplate, kind);
    layer.mainSquare = this;
    // The owner is the top left cell of a big block: 2 by 2 cells give extraCells (1, 1), which
    // moves the layer half a cell right and half a cell down, while a single cell gives (0, 0) and
    // no move.
    const Vec2 extraCells = GetLayerSize(layerSquare) - 1;
    layer.Object().SetLocalPosition(Vec2(extraCells.x, -extraCells.y) * kLocalSize / 2.f);
    if (layerSquare.rotate) layer.Object().SetLocalRotation(-90);
    layer.GetSpriteRenderer()->sortingOrder = GetComponent<SpriteRenderer>()->sortingOrder + index;
    undestroyable = layer.undestroyable;
}

void Square::SetType(SquareTypes kind, int sqLayer, SquareTypes obstacleType, int obLayer) {
    if (!mainSquare) mainSquare = this;
    const std::vector<Template> layers = GetBlockTemplate(kind);
    // Worked out once, before the loop: the first layer added makes IsTypeExist true, so a test on
    // each pass would stop a block of two layers at one.
    const bool skipped = type == kind || type == SquareTypes::WireBlock || type == SquareTypes::SolidBlock ||
                         IsTypeExist(kind) || type == SquareTypes::NONE || IsUndestroyable() || sqLayer <= 0;
    for (int k = 0; !skipped && k < std::max(sqLayer, 1); ++k) {
        if (kind < SquareTypes::SugarSquare || k >= std::ssize(layers)) continue;
        // A layer that spreads in play names no owner cell, unlike those a cell is built with.
        Square& layer = mainSquare->AddLayer(layers[k], kind);
        layer.Object().SetLocalDepth(kSpreadDepth);
        layer.GetSpriteRenderer()->sortingOrder = GetComponent<SpriteRenderer>()->sortingOrder + k;
        type = mainSquare->Top().type;
    }
    // Stands apart from the test above, so a cell whose block was skipped can still get its
    // obstacle.
    if (obstacleType != SquareTypes::NONE) CreateObstacle(obstacleType, obLayer);
}

void Square::CreateObstacle(SquareTypes obstacleType, int obLayer) {
    if (obstacleType == SquareTypes::SpiralBlock) return GenSpiral();
    const std::vector<Template> layers = GetBlockTemplate(obstacleType);
    // The shorter count wins: obLayer 3 with two templates builds two layers.
    for (int i = 0; i < obLayer && i < std::ssize(layers); ++i) {
        Square& layer = AddLayer(layers[i], obstacleType);
        layer.mainSquare = this;
        layer.Object().SetLocalDepth(kObstacleDepth);
        undestroyable = layer.undestroyable;
    }
}

Square& Square::AddLayer(const Template& layerTemplate, SquareTypes kind) {
    const Ref<SceneObject> object = layerTemplate.Instantiate(&Object());
    object->name = EnumName(kind);
    const Ref<Square> layer = object->GetComponent<Square>();
    layer->field = field;
    layer->hashCode = Id();
    layer->col = col;
    layer->row = row;

    // Jelly goes beneath whatever the cell already holds, so a covered cell keeps the type of its
    // cover. The type is read after the insert, when the stack cannot be empty.
    subSquares.insert(kind == SquareTypes::JellyBlock ? subSquares.begin() : subSquares.end(), layer);
    type = Top().type;
    LevelInPlay().SetSquareTarget(*object, kind);
    return *layer;
}

}  // namespace qb
