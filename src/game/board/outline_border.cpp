/*
 * Draws the outline of a board once, from the constructor, by adding template pieces as children
 * of the cells. GenerateOutline visits the frame and then the interior, and SetOutline sends each
 * visited cell to one of three methods: for holes, for frame cells or for inner cells. The cells'
 * types must be set beforehand, because the choice of pieces rests on which cells are holes.
 */
#include "game/board/outline_border.h"

#include "game/board/field_board.h"

namespace qb {
namespace {

constexpr float kEdgeOffset = 0.425f;
constexpr float kCornerOffset = 0.015f;
constexpr float kHoleEdgeOffset = 0.395f;

// `step` is in columns and rows.
struct Corner {
    Vec2i step;
    float rotation;

    // Rows count downwards while local y grows upwards, hence the minus sign: step (1, -1), up and
    // to the right, gives (0.015, 0.015).
    Vec2 Position() const { return Vec2(step.x, -step.y) * kCornerOffset; }
};

constexpr std::array<Corner, 4> kOuterCorners{{{{-1, -1}, 180}, {{1, -1}, 90}, {{-1, 1}, 270}, {{1, 1}, 0}}};
constexpr std::array<Corner, 4> kInnerCorners{{{{-1, -1}, 0}, {{1, 1}, 180}, {{1, -1}, 270}, {{-1, 1}, 90}}};

// A template that serves in several poses has a hidden child for each, which puts its lines on the cell's
// edge.
void AddPiece(const Template& piece, const Square& square, Vec2 position, float rotation,
              std::string_view pose = {}) {
    const Ref<SceneObject> object = piece.Instantiate(&square.Object());
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    if (!pose.empty()) object->Get(pose).SetActive(true);
}

}  // namespace

OutlineBorder::OutlineBorder(int maxRows, int maxCols, const FieldBoard& fieldBoard)
    : maxRows(maxRows), maxCols(maxCols), board(fieldBoard) {
    GenerateOutline();
}

void OutlineBorder::GenerateOutline() const {
    // The angle turns the left edge onto the edge being walked: 0 is left, 90 bottom, 180 right
    // and 270 top. Interior cells ignore it, so they just pass 0.
    for (int row = 0; row < maxRows; ++row) SetOutline(0, row, 0);
    for (int col = 0; col < maxCols; ++col) SetOutline(col, maxRows - 1, 90);
    for (int row = maxRows - 1; row >= 0; --row) SetOutline(maxCols - 1, row, 180);
    for (int col = maxCols - 1; col >= 0; --col) SetOutline(col, 0, 270);
    for (int row = 1; row < maxRows - 1; ++row) {
        for (int col = 1; col < maxCols - 1; ++col) SetOutline(col, row, 0);
    }
}

bool OutlineBorder::IsHole(int col, int row) const {
    // Callers may ask one step outside the board, such as column -1 for a hole in column 0, so
    // this lookup must give a cell there too.
    return board.GetSquare(col, row, true)->IsNone();
}

void OutlineBorder::SetOutline(int col, int row, float zRot) const {
    if (IsHole(col, row)) {
        OutlineHole(col, row);
    } else if (col == 0 || row == 0 || col == maxCols - 1 || row == maxRows - 1) {
        OutlineFrameCell(col, row, zRot);
    } else {
        OutlineInnerCell(col, row);
    }
}

void OutlineBorder::OutlineFrameCell(int col, int row, float zRot) const {
    Vec2 position = Rotated(kLeft * kEdgeOffset, zRot);
    float rotation = zRot;
    std::string_view pose = "Side";
    // A cell in a corner of the board replaces the side piece with a corner piece. On a board of 9
    // by 9, cell (8, 0) matches step (1, -1) and gets rotation 90, whatever angle was passed in.
    for (const Corner& corner : kOuterCorners) {
        if (col != (corner.step.x < 0 ? 0 : maxCols - 1) || row != (corner.step.y < 0 ? 0 : maxRows - 1))
            continue;
        position = corner.Position();
        rotation = corner.rotation;
        pose = "Corner";
    }
    AddPiece(board.outline3, *board.GetSquare(col, row), position, rotation, pose);
}

void OutlineBorder::OutlineInnerCell(int col, int row) const {
    for (const Corner& corner : kOuterCorners) {
        const Vec2i diagonal = Vec2i(col, row) + corner.step;
        // An outer corner needs holes on the diagonal and on both sides next to it. An inner cell
        // with holes all round gets four corners, and one with a straight row of holes above it
        // gets none.
        if (IsHole(diagonal.x, diagonal.y) && IsHole(col, diagonal.y) && IsHole(diagonal.x, row)) {
            AddPiece(board.outline3, *board.GetSquare(col, row), corner.Position(), corner.rotation,
                     "Corner");
        }
    }
}

void OutlineBorder::OutlineHole(int col, int row) const {
    const Square& hole = *board.GetSquare(col, row);
    bool cornered = false;
    for (const Corner& corner : kInnerCorners) {
        // An inner corner needs filled cells on both sides that meet there. A hole with filled
        // cells to its left and above gets the piece for step (-1, -1), at rotation 0.
        if (IsHole(col + corner.step.x, row) || IsHole(col, row + corner.step.y)) continue;
        AddPiece(board.outline2, hole, kZero, corner.rotation);
        cornered = true;
    }
    // Straight edges are left for holes with no such corner: those with one filled neighbour, or
    // two opposite ones.
    if (cornered) return;

    for (const Vec2 side : {kUp, kDown, kLeft, kRight}) {
        // Walls are ignored, and the lookup is clamped so that a side beyond the board still gives
        // a cell to test.
        if (hole.GetNeighbor(side, false, true)->IsNone()) continue;
        AddPiece(board.outline1, hole, side * kHoleEdgeOffset, side.x == 0 ? 90 : 0,
                 side == kUp || side == kRight ? "Ahead" : "Behind");
    }
}

}  // namespace qb
