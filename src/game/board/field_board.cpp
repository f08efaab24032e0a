/*
 * Builds a board from `fieldData`, links its cells, and places and measures it in world space.
 * CreateField keeps a fixed order: cells, block layers, links, groups, pivot and then pieces, so
 * that each step finds what it reads already in place. The steps share `squaresArray`, where a
 * cell's index is row * maxCols + col. Moves are worked out from the pivot, which does not exist
 * until SetPivot has run.
 */
#include "game/board/field_board.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/board/direction_cloud_effect.h"
#include "game/flow/level_manager.h"
#include "game/flow/object_pooler.h"
#include "game/pieces/item.h"

namespace qb {

void FieldBoard::Describe(Fields& fields) {
    fields("squareTemplate", squareTemplate);
    fields("squareSprite1", squareSprite1);
    fields("outline1", outline1);
    fields("outline2", outline2);
    fields("outline3", outline3);
    fields("squareWidth", squareWidth);
    fields("squareHeight", squareHeight);
    fields("firstSquarePosition", firstSquarePosition);
}

void FieldBoard::CreateField(std::shared_ptr<IColorGenerator> generator) {
    colorGenerator = std::move(generator);
    const int rows = fieldData.maxRows, cols = fieldData.maxCols;
    // Sized in full beforehand, because CreateSquare writes each cell by index instead of
    // appending it.
    squaresArray.assign(static_cast<size_t>(rows) * cols, nullptr);
    bool chessColor = false;
    for (int row = 0; row < rows; ++row) {
        // The colour flips after each cell, so a row with an even count ends on the colour it
        // began with. This extra flip keeps the chequered pattern: with 4 columns, row 0 starts
        // true and row 1 starts false. With 3 columns the odd number of flips already does it.
        if (cols % 2 == 0) chessColor = !chessColor;
        for (int col = 0; col < cols; ++col) {
            CreateSquare(col, row, chessColor);
            chessColor = !chessColor;
        }
    }
    // A separate pass, so that the whole grid exists before the first block is set.
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const SquareBlocks& record = fieldData.At({col, row});
            if (record.HasBlocks()) GetSquare(col, row)->SetType(record);
        }
    }
    // Has to come before the grouping, which takes the `enterPoints` counted here as the least
    // length of a line.
    LinkSquares();
    DirectionCloudEffect::SetGroupSquares(squaresArray, enterPoints);
    SetPivot();
    SetPosY(0);

    GenerateNewItems(false);
    StartRoutine(DeleteMatches(false));
    if (LevelManager::THIS->enableMarmalade()) CreateMarmalade();
}

void FieldBoard::CreateSquare(int col, int row, bool chessColor) {
    const SquareBlocks& record = fieldData.At({col, row});
    const Ref<SceneObject> object = squareTemplate.Instantiate(&Object());
    // The height is negated because rows run downwards: at the default size, row 2 lies 2.4 below
    // row 0.
    object->SetLocalPosition(firstSquarePosition + Vec2(col, row) * Vec2(squareWidth, -squareHeight));
    const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>();
    if (chessColor) renderer->sprite = squareSprite1;

    const Ref<Square> square = object->GetComponent<Square>();
    square->colorGenerator = colorGenerator;
    squaresArray[static_cast<size_t>(row) * fieldData.maxCols + col] = square;
    square->field = this;
    square->row = row;
    square->col = col;
    square->type = SquareTypes::EmptySquare;
    square->direction = record.direction;
    if (!square->teleportOrigin) {
        square->isEnterPoint = record.enterSquare;
        if (!record.spawners.empty()) {
            square->SpawnerType = record.spawners.front();
            square->isSpawnerPoint = square->SpawnerType.SpawnersType != Spawners::None;
        } else {
            square->isSpawnerPoint = false;
            square->SpawnerType.SpawnersType = Spawners::None;
        }
    }
    square->teleportDestinationCoord = record.teleportCoordinatesLinked;
    // A hole keeps its object and its slot, so index arithmetic holds across the grid. Code that
    // walks the cells has to test IsNone.
    if (record.IsHole()) {
        renderer->SetEnabled(false);
        square->type = SquareTypes::NONE;
    }
}

// Each pass needs the one before it to have seen every cell.
void FieldBoard::LinkSquares() {
    for (const Ref<Square>& square : squaresArray) {
        square->SetBorderDirection();
        square->SetTeleports();
        if (!square->IsNone()) square->SetOutline();
        square->SetSeparators();
    }
    for (const Ref<Square>& square : squaresArray) square->enterSquare = GetEnterPoint(square);
    enterPoints = static_cast<int>(
        std::ranges::count_if(squaresArray, [](const Ref<Square>& square) { return square->isEnterPoint; }));
    for (const Ref<Square>& square : squaresArray) {
        square->SetDirection();
        square->SetMask();
    }
    SetOrderInSequence();
    for (const Ref<Square>& square : squaresArray) {
        square->sequenceBeforeThisSquare = square->GetSeqBeforeFromThis();
        const Squares& sequence = square->sequence;
        // One unavailable cell anywhere in the sequence makes this false, even if the sequence has
        // an enter point.
        square->linkedEnterSquare =
            !sequence.empty() &&
            std::ranges::none_of(sequence, [](const Ref<Square>& cell) { return !cell->IsAvailable(); }) &&
            std::ranges::any_of(sequence, [](const Ref<Square>& cell) { return cell->isEnterPoint; });
    }
    LinkSlides();
}

void FieldBoard::Clear() {
    // The member is emptied before the loop, so the board no longer lists cells that are being
    // torn down. Destruction waits for the end of the frame, and switching the cell off takes it
    // out of play at once.
    for (const Ref<Square>& square : std::exchange(squaresArray, {})) {
        if (square->item) square->item->Object().Destroy();
        square->Object().SetActive(false);
        square->Object().Destroy();
    }
    squaresArray.assign(static_cast<size_t>(fieldData.maxRows) * fieldData.maxCols, nullptr);
}

void FieldBoard::SetPivot() {
    // A child of the board, so it follows each later move. The centre is measured from the cells,
    // which must exist by now.
    pivot = SceneObject::Create("Pivot", &Object());
    pivot->SetPosition(GetCenter());
}

Vec2 FieldBoard::GetPosition() const {
    return pivot ? pivot->Position() : kZero;
}

void FieldBoard::SetPosition(Vec2 position) {
    // The board's own origin is not its centre, so the move is applied as a difference: a pivot at
    // x = 1 sent to x = 4 shifts everything by 3.
    const Vec2 shift = position - GetPosition();
    Object().SetPosition(Object().Position() + shift, 0);
    for (const Ref<Square>& square : squaresArray) {
        if (square->item) square->item->Object().SetPosition(square->item->Object().Position() + shift);
    }
}

// Moves the board without touching the pieces in its cells. CreateField calls it before the fill,
// when there are none to take along.
void FieldBoard::SetPosY(int y) {
    const Vec2 shift(0, static_cast<float>(y) - GetPosition().y);
    Object().SetPosition(Object().Position() + shift, 0);
}

Vec2 FieldBoard::GetCenter() const {
    // Starts from the opposite extremes, so that the first cell replaces both corners. The grid
    // must hold cells: after Clear its entries are null.
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const Ref<Square>& square : squaresArray) {
        least = glm::min(least, square->Object().Position());
        most = glm::max(most, square->Object().Position());
    }
    return least + (most - least) * 0.5f;
}

// Starts at the top-left centre and is as large as the cell centres span. Only its size is read: rows run
// downwards, so the rectangle itself lies one board height above the cells.
Rect FieldBoard::GetFieldRect() const {
    const Vec2 topLeft = squaresArray.front()->Object().Position();
    const Vec2 bottomRight = squaresArray.back()->Object().Position();
    // The y terms are swapped because the last row is the lowest, which keeps the height positive.
    const Vec2 size{bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    return {topLeft, topLeft + size};
}

}  // namespace qb
