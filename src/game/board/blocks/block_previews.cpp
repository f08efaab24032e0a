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
        const SquareTypeLayer& record = sqBlock.blocks[i];
        int run = 0;
        for (int below = i - 1; below >= 0 && sqBlock.blocks[below].squareType == record.squareType; --below)
            ++run;
        const std::vector<Template> templates = GetBlockTemplate(record.squareType);
        if (!record.anotherSquare && std::ssize(templates) > run)
            previews.push_back(PreviewOf(templates[run], i, record.rotate));
    }
    return previews;
}

}  // namespace qb
