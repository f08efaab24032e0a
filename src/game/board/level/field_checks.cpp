/*
 * Completes the links between the parts of big blocks and rejects boards that break the rules of
 * play. `LinkBigBlocks` writes `originalPos` into the layers, while `CheckField` only reads. Each
 * fault ends in a `Fail` call at the given place, so the first one found stops the load. The order
 * of the checks matters, since the walk along the fall directions indexes cells that the checks of
 * single cells have already proved to be on the board.
 */
#include "game/board/level/field_checks.h"

#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "game/board/blocks/block_templates.h"
#include "game/board/level/field_data.h"

namespace qb {
namespace {

constexpr int kColorCount = 6;

[[noreturn]] void FailAt(const Value& place, Vec2i cell, std::string_view problem) {
    place.Fail(fmt::format("cell [{}, {}]: {}", cell.x, cell.y, problem));
}

bool TakesPieces(const SquareBlocks& cell) {
    return !cell.IsHole() && cell.TopLayerType() != SquareTypes::ChocoSpread;
}

// Where a piece falls to from `cell`; null where it comes to rest.
const SquareBlocks* NextCell(const FieldData& field, const SquareBlocks& cell) {
    // Blocks make a cell of a hole, though one without a floor.
    const bool builtOver = cell.IsHole() && cell.HasBlocks();
    if (!TakesPieces(cell) && !builtOver) return nullptr;
    // A teleport overrides the direction. `At` tests no bounds, so `CheckCell` must have accepted
    // the exit first.
    if (cell.teleportCoordinatesLinked != kNoCell) return &field.At(cell.teleportCoordinatesLinked);

    for (int side = 0; side < SquareBlocks::kSideCount; ++side) {
        const Vec2 towards = SquareBlocks::GetSeparatorOffsetSimple(side);
        // Directions count y upwards but rows grow downwards, hence the sign: up from [3, 4] is
        // [3, 3].
        const Vec2i position = cell.position + Vec2i(towards.x, -towards.y);
        if (cell.direction != towards || !field.Contains(position)) continue;
        const SquareBlocks& next = field.At(position);
        // Opposite sides differ in the lowest bit, 0 with 1 and 2 with 3. A wall may be recorded
        // on either of the two cells, so both are asked.
        const int facingSide = side ^ 1;
        const bool walled = cell.separatorIndexes[side] || next.separatorIndexes[facingSide];
        return walled || next.direction == -towards ? nullptr : &next;
    }
    return nullptr;
}

void CheckFallEnds(const FieldData& field, const SquareBlocks& start, const Value& place) {
    const SquareBlocks* cell = &start;
    // The next cell depends on the current one alone, so a walk that outlasts the number of cells
    // must be repeating itself. On 4 cells an open path ends within 4 moves; one still going after
    // 5 is a loop.
    for (size_t steps = 0; cell && steps <= field.levelSquares.size(); ++steps) cell = NextCell(field, *cell);
    if (cell) FailAt(place, cell->position, "closed loop of fall directions");
}

void CheckCell(const FieldData& field, const SquareBlocks& cell, const Value& place) {
    constexpr std::array kDirections{kZero, kLeft, kRight, kUp, kDown};
    // `NextCell` compares directions for equality, so a slanted one would match no side and pass
    // for a resting place.
    if (std::ranges::count(kDirections, cell.direction) == 0) {
        FailAt(place, cell.position, "the direction is not one step up, down, left or right");
    }
    const Vec2i exit = cell.teleportCoordinatesLinked;
    if (exit != kNoCell && !(field.Contains(exit) && TakesPieces(field.At(exit)))) {
        FailAt(place, cell.position, fmt::format("teleport off the board, to [{}, {}]", exit.x, exit.y));
    }
    // Valid colours are 0 to 5, and -1 is accepted as well.
    if (cell.item && (cell.item->Color < -1 || cell.item->Color >= kColorCount)) {
        FailAt(place, cell.position, fmt::format("unknown colour {}", cell.item->Color));
    }
    const IngredientSpawner* drops = cell.spawners.empty() ? nullptr : cell.spawners.front().Ingredients();
    if (drops && !drops->Ingredient_01 && !drops->Ingredient_02) {
        FailAt(place, cell.position, "the spawner names no ingredient");
    }
}

// Takes the layer of the cell at `position` that continues the block which starts on `owner`.
bool ClaimPart(FieldData& field, Vec2i position, Vec2i owner, SquareTypes kind) {
    if (!field.Contains(position)) return false;
    for (SquareTypeLayer& layer : field.levelSquares[position.y * field.maxCols + position.x].blocks) {
        if (layer.squareType != kind || !layer.anotherSquare) continue;
        // An unclaimed part goes to the first block that reaches it. A part of another block is
        // passed over, so two blocks of one kind can overlap if the cell has a layer for each.
        if (layer.originalPos == kNoCell) layer.originalPos = owner;
        if (layer.originalPos == owner) return true;
    }
    return false;
}

void ClaimParts(FieldData& field, Vec2i owner, const SquareTypeLayer& layer, const Value& place) {
    const Vec2i size = GetLayerSize(layer);
    // Part 0 is the owner's own cell. For a 2 by 2 block at [3, 4], parts 1, 2 and 3 are [4, 4],
    // [3, 5] and [4, 5].
    for (int part = 1; part < size.x * size.y; ++part) {
        const Vec2i position = owner + Vec2i(part % size.x, part / size.x);
        if (ClaimPart(field, position, owner, layer.squareType)) continue;
        FailAt(place, owner,
               fmt::format("its {} needs an \"anotherSquare\" layer at [{}, {}]", EnumName(layer.squareType),
                           position.x, position.y));
    }
}

bool HasOwner(const FieldData& field, const SquareTypeLayer& part) {
    if (!field.Contains(part.originalPos)) return false;
    return std::ranges::any_of(field.At(part.originalPos).blocks, [&](const SquareTypeLayer& layer) {
        return layer.squareType == part.squareType && !layer.anotherSquare;
    });
}

}  // namespace

void LinkBigBlocks(FieldData& field, const Value& place) {
    // Row by row, a block's top left cell comes before its other parts.
    for (const SquareBlocks& cell : field.levelSquares) {
        for (const SquareTypeLayer& layer : cell.blocks) {
            if (!layer.anotherSquare) {
                ClaimParts(field, cell.position, layer, place);
            } else if (!HasOwner(field, layer)) {
                FailAt(place, cell.position, "no big block covers this \"anotherSquare\" layer");
            }
        }
    }
}

void CheckField(const FieldData& field, const Value& place) {
    if (std::ranges::none_of(field.levelSquares, TakesPieces)) place.Fail("the board has no cell");
    // All cells are checked before any fall is followed, because a walk can reach cells far from
    // its start.
    for (const SquareBlocks& cell : field.levelSquares) CheckCell(field, cell, place);
    for (const SquareBlocks& cell : field.levelSquares) CheckFallEnds(field, cell, place);
}

}  // namespace qb
