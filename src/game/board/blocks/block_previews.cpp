/*
 * Turns a cell's record into lists of pictures with size, order and rotation. Block pictures are
 * read from the Square component of the kind's templates, while walls are bars made from a sprite
 * that the caller passes in.
 */
#include "game/board/blocks/block_previews.h"

#include "game/board/blocks/block_templates.h"
#include "game/board/square.h"

namespace qb {
namespace {

Texture2DSize PreviewOf(const Template& layer, int order = 0, bool rotate = false) {
    const Ref<Square> square = layer.GetComponent<Square>();
    return {
        .Texture2D = square->GetSprite(), .size = square->sizeInSquares, .order = order, .rotate = rotate};
}

}  // namespace

int GetLayersCount(SquareTypes sqType) {
    // A kind without a template still counts as one layer.
    return std::max(1, static_cast<int>(GetBlockTemplate(sqType).size()));
}

Texture2DSize GetSquareTexture(SquareTypes sqType) {
    const std::vector<Template> layers = GetBlockTemplate(sqType);
    return layers.empty() ? Texture2DSize{.size = Vec2i(0)} : PreviewOf(layers.front());
}

std::vector<Texture2DSize> GetSquareTextures(SquareBlocks sqBlock, int layer) {
    std::vector<Texture2DSize> previews;
    // Without a layer list the record falls back on its block and obstacle kinds, with all their
    // layers whatever `layer` is.
    if (sqBlock.blocks.empty()) {
        for (const SquareTypes kind : {sqBlock.block, sqBlock.obstacle}) {
            for (const Template& each : GetBlockTemplate(kind)) previews.push_back(PreviewOf(each));
        }
        return previews;
    }

    sqBlock.SortMergeBlocks();
    // A negative `layer` acts as 0, so the lowest layer is still considered.
    for (int i = 0; i < std::ssize(sqBlock.blocks) && i <= std::max(layer, 0); ++i) {
        const SquareTypeLayer& record = sqBlock.blocks[i];
        int run = 0;
        // Counts the layers of the same kind directly below, which picks the template. Two layers
        // of one kind with another kind on top give runs of 0, 1 and 0.
        for (int below = i - 1; below >= 0 && sqBlock.blocks[below].squareType == record.squareType; --below)
            ++run;
        const std::vector<Template> templates = GetBlockTemplate(record.squareType);
        // A layer marked anotherSquare adds no picture, nor does one stacked higher than its kind
        // has templates.
        if (!record.anotherSquare && std::ssize(templates) > run)
            previews.push_back(PreviewOf(templates[run], i, record.rotate));
    }
    return previews;
}

Vec2i GetSeparatorOffset(int index) {
    constexpr std::array<Vec2i, SquareBlocks::kSideCount> kOffsets{{{-1, 0}, {45, 0}, {0, -5}, {0, 40}}};
    return index >= 0 && index < SquareBlocks::kSideCount ? kOffsets[index] : Vec2i(0);
}

std::vector<Texture2DSize> GetSeparatorTexture(const SquareBlocks& sqBlock, Sprite texture) {
    constexpr int kWallOrder = 10;
    constexpr Vec2 kBar{1, 0.1f};
    std::vector<Texture2DSize> walls;
    for (int index = 0; index < SquareBlocks::kSideCount; ++index) {
        if (!sqBlock.separatorIndexes[index]) continue;
        const bool rotate = SquareBlocks::IsSeparatorRotated(index);
        // A rotated bar swaps the shares and negates the first, so (1, 0.1) becomes (-0.1, 1).
        walls.push_back({.Texture2D = texture,
                         .offset = GetSeparatorOffset(index),
                         .order = kWallOrder,
                         .rotate = rotate,
                         .sizeMod = rotate ? Vec2(-kBar.y, kBar.x) : kBar});
    }
    return walls;
}

}  // namespace qb
