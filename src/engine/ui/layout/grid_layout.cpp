/*
 * Works out how many cells share a row, then places each child by its index.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/resources/fields.h"

namespace qb {

void GridLayout::Describe(Fields& fields) {
    fields("cellSize", cellSize);
    fields("columns", columns);
    LayoutGroup::Describe(fields);
}

void GridLayout::SetCellSize(Vec2 size) {
    if (std::exchange(cellSize, size) != size) Invalidate();
}

void GridLayout::Arrange(Items items, const Rect& room) {
    // Keeps rounding from pushing out a column that fits exactly.
    constexpr float kSlack = 0.01f;
    const Vec2 step = glm::max(cellSize + spacing, kOne);
    const int count = static_cast<int>(items.size());
    // The added spacing makes up for the last column, which has no gap after it: cells of 100 with
    // spacing 10 in 320 give 330 / 110 = 3 columns.
    const int fitting = static_cast<int>((room.Size().x + spacing + kSlack) / step.x);
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    const int rows = (count + perRow - 1) / perRow;

    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, column = i % perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const Rect block = Aligned(step * Vec2(inRow, rows) - spacing, room);
        // Row 0 is the top one, but y runs up, so the row number is flipped.
        const Vec2 corner = block.min + step * Vec2(column, rows - 1 - row);
        items[i]->PlaceIn({corner, corner + cellSize});
    }
}

}  // namespace qb
