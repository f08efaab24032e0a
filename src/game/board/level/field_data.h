#pragma once

#include "game/board/level/square_blocks.h"

namespace qb {

// The record of one board; see docs/levels.md.
struct FieldData {
    bool Contains(Vec2i cell) const {
        return cell.x >= 0 && cell.x < maxCols && cell.y >= 0 && cell.y < maxRows;
    }
    const SquareBlocks& At(Vec2i cell) const { return levelSquares[cell.y * maxCols + cell.x]; }

    // Gives the cells that are written as `block` and `obstacle` their lists of layers.
    void ConvertToLayered();
    static void AddLayers(SquareBlocks& cell, SquareTypes kind, int count);

    int maxRows = 0, maxCols = 0;
    std::vector<SquareBlocks> levelSquares;  // row by row
    // The most layers on any cell; 0 before the conversion.
    int layers = 0;
    int bombTimer = 15;
    bool noRegenLevel = false;
    bool switchSublevelNoMatch = false;
    bool scrollLevel = false;
};

// Refuses a board that cannot be played.
void Read(const Value& value, FieldData& out);

}  // namespace qb
