#pragma once

#include "game/board/level/square_blocks.h"

// Pictures of a cell's record, for tools that show a level without building it.

namespace qb {

struct Texture2DSize {
    Sprite Texture2D;
    Vec2i size{1, 1};  // in cells
    Vec2i offset{0};   // in pixels of the preview
    int order = 0;
    bool rotate = false;
    Vec2 sizeMod{1, 1};  // shares of `size`
};

int GetLayersCount(SquareTypes sqType);
// Of size zero for a kind without a template.
Texture2DSize GetSquareTexture(SquareTypes sqType);
// The cell's sorted layers up to and including number `layer`.
std::vector<Texture2DSize> GetSquareTextures(SquareBlocks sqBlock, int layer);
// The cell's walls, in side order: thin bars along the sides that they close.
std::vector<Texture2DSize> GetSeparatorTexture(const SquareBlocks& sqBlock, Sprite texture);
// Where a wall's bar sits in the preview of its cell.
Vec2i GetSeparatorOffset(int index);

}  // namespace qb
