#include "game/board/blocks/block_previews.h"

#include "game/board/blocks/block_templates.h"
#include "game/board/square.h"

namespace qb {
namespace {

Texture2DSize PreviewOf(const Template& layer, int order = 0, bool rotate = false) {
    const Ref<Square> square = layer.GetComponent<Square>();
    return {square->GetSprite(), square->sizeInSquares, order, rotate};
}

}  // namespace

int GetLayersCount(SquareTypes sqType) {
    return std::max(1, static_cast<int>(GetBlockTemplate(sqType).size()));
}

Texture2DSize GetSquareTexture(SquareTypes sqType) {
    const std::vector<Template> layers = GetBlockTemplate(sqType);
    return layers.empty() ? Texture2DSize{{}, Vec2i(0)} : PreviewOf(layers.front());
}

std::vector<Texture2DSize> GetSquareTextures(SquareBlocks sqBlock, int layer) {
    std::vector<Texture2DSize> previews;
    if (sqBlock.blocks.empty()) {
        for (const SquareTypes kind : {sqBlock.block, sqBlock.obstacle}) {
            for (const Template& each : GetBlockTemplate(kind)) previews.push_back(PreviewOf(each));
        }
        return previews;
    }

    sqBlock.SortMergeBlocks();
    for (int i = 0; i < std::ssize(sqBlock.blocks) && i <= std::max(layer, 0); ++i) {
        const Template found = GetLayerTemplate(sqBlock, i);
        const SquareTypeLayer& record = sqBlock.blocks[i];
        if (found && !record.anotherSquare) previews.push_back(PreviewOf(found, i, record.rotate));
    }
    return previews;
}

}  // namespace qb
