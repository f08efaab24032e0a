#pragma once

namespace qb {

class FieldBoard;

// Another outline for a board, made of its three outline templates. The pieces become children of the cells.
class OutlineBorder {
public:
    OutlineBorder(int maxRows, int maxCols, const FieldBoard& fieldBoard);

private:
    void GenerateOutline() const;
    void SetOutline(int col, int row, float zRot) const;
    void OutlineFrameCell(int col, int row, float zRot) const;
    void OutlineInnerCell(int col, int row) const;
    void OutlineHole(int col, int row) const;
    bool IsHole(int col, int row) const;

    int maxRows, maxCols;
    const FieldBoard& board;
};

}  // namespace qb
