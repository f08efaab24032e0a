#pragma once

#include "game/board/level/square_blocks.h"

// Pictures of a cell's record, for tools that show a level without building it.

namespace qb {

struct Texture2DSize {
    Sprite Texture2D;
    Vec2i size{1, 1};  // in cells
    int order = 0;
    bool rotate = false;
};

int GetLayersCount(SquareTypes sqType);
// Of size zero for a kind without a template.
Texture2DSize GetSquareTexture(SquareTypes sqType);
// The cell's sorted layers up to and including number `layer`.
std::vector<Texture2DSize> GetSquareTextures(SquareBlocks sqBlock, int layer);

}  // namespace qb
