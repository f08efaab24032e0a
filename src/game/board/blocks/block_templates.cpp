/*
 * Looks up a kind's template by its enum name, through a cache, and splits a layered block into
 * its layers. The queries for a single layer or its size build on GetBlockTemplate.
 */
#include "game/board/blocks/block_templates.h"

#include "engine/resources/resources.h"
#include "game/board/square.h"

namespace qb {

void LayeredBlock::Describe(Fields& fields) {
    fields("layers", layers);
}

void BindLayer::Describe(Fields& fields) {
    fields("order", order);
}

Template FindBlockTemplate(SquareTypes sqType) {
    const std::string path = "Blocks/" + std::string(EnumName(sqType));
    return Resources::Current().Cached<Template>(path, [&] { return Template::LoadIfPresent(path); });
}

std::vector<Template> GetBlockTemplate(SquareTypes sqType, int layer) {
    const Template block = FindBlockTemplate(sqType);
    if (!block) return {};
    const Ref<LayeredBlock> layered = block.GetComponent<LayeredBlock>();
    // A block without layers is its own single layer, whatever `layer` asks for.
    if (!layered || layered->layers.empty()) return {block};

    std::vector<Template> layers = layered->layers;
    // `layer` is an index: 0 keeps one template, 1 keeps two, and a negative number keeps them
    // all.
    if (layer >= 0) layers.resize(std::min<size_t>(layers.size(), layer + 1));
    return layers;
}

Template GetLayerTemplate(const SquareBlocks& sqBlock, size_t index) {
    const SquareTypes kind = sqBlock.blocks[index].squareType;
    int sameKindBelow = 0;
    while (index > 0 && sqBlock.blocks[--index].squareType == kind) ++sameKindBelow;
    const std::vector<Template> layers = GetBlockTemplate(kind, sameKindBelow);
    // The list was cut at the wanted layer, so that one is last; a stack higher than the kind's
    // layers repeats the topmost.
    return layers.empty() ? Template() : layers.back();
}

Vec2i GetLayerSize(const SquareTypeLayer& layer) {
    const std::vector<Template> layers = GetBlockTemplate(layer.squareType, 0);
    const Vec2i size = layers.empty() ? Vec2i(1) : layers.front().GetComponent<Square>()->sizeInSquares;
    return layer.rotate ? Vec2i(size.y, size.x) : size;
}

}  // namespace qb
