#pragma once

#include "game/board/level/square_blocks.h"

namespace qb {

// On the template of a block that takes several hits: the templates of its layers, bottom first.
class LayeredBlock : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Template> layers;
};

// A kind's place when a cell's layers are sorted; see SquareBlocks::SortMergeBlocks.
class BindLayer : public Component {
public:
    void Describe(Fields& fields) override;

    int order = 0;
};

// "Blocks/<kind>"; empty for a kind that has no picture of its own.
Template FindBlockTemplate(SquareTypes sqType);
// The kind's layers up to and including number `layer`; all of them for -1.
std::vector<Template> GetBlockTemplate(SquareTypes sqType, int layer = -1);
// The template of the cell's layer number `index`; empty when its kind has none.
Template GetLayerTemplate(const SquareBlocks& sqBlock, size_t index);
// The columns and rows that the layer's block spans.
Vec2i GetLayerSize(const SquareTypeLayer& layer);

}  // namespace qb
