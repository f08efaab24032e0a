/*
 * Finds the pieces of a group that lie under a shape. The constructor brings the shape to a normal
 * form, with its top left at (0, 0) and its cells sorted row by row, and the searches depend on
 * that. FindIn cuts the group to a window, then takes the longest run for a straight line or tries
 * placements for other shapes. PiecesUnder judges one placement, and an empty result means no fit
 * at each stage.
 */
#include "game/pieces/matching/pattern.h"

#include "game/board/square.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

using Cells = std::vector<Vec2i>;

// Only this many columns and rows of a group, from its top left, are looked at.
constexpr int kWindowSide = 6;

Vec2i PositionOf(const Ref<Item>& item) {
    return {item->square->col, item->square->row};
}

Cells PositionsOf(const Combine::Items& items) {
    Cells positions;
    for (const Ref<Item>& item : items) positions.push_back(PositionOf(item));
    return positions;
}

bool RowByRow(Vec2i a, Vec2i b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// The least and the greatest column and row.
std::pair<Vec2i, Vec2i> BoundsOf(const Cells& cells) {
    // The list must not be empty, since the search starts from its first cell.
    Vec2i min = cells.front(), max = min;
    for (const Vec2i cell : cells) {
        min = glm::min(min, cell);
        max = glm::max(max, cell);
    }
    return {min, max};
}

// The length of the row (axis 0) or column (axis 1) through the cell; 0 when it has a gap.
int LineLength(const Cells& cells, Vec2i through, int axis) {
    int count = 0, first = through[axis], last = first;
    for (const Vec2i cell : cells) {
        if (cell[1 - axis] != through[1 - axis]) continue;
        ++count;
        first = std::min(first, cell[axis]);
        last = std::max(last, cell[axis]);
    }
    // Without a gap the count equals the span. Columns 1, 2 and 4 count 3 over a span of 4, so the
    // result is 0. A cell listed twice would upset this, which is why WindowOf drops duplicates.
    return count == last - first + 1 ? count : 0;
}

Vec2i GetBaseNode(const Cells& cells) {
    // In an L of (0,0), (0,1), (0,2), (1,2), (2,2) the corner (0,2) scores 3 + 3 and wins. Of
    // equal scores the first is taken, which in sorted cells is the topmost, then the leftmost.
    return *std::ranges::max_element(
        cells, {}, [&](Vec2i cell) { return LineLength(cells, cell, 0) + LineLength(cells, cell, 1); });
}

Combine::Items WindowOf(Combine::Items group) {
    const Vec2i anchor = BoundsOf(PositionsOf(group)).first;
    std::erase_if(group, [&](const Ref<Item>& item) {
        const Vec2i offset = PositionOf(item) - anchor;
        // Offsets 0 to 5 stay. They count from the group's own top left, not from the board's.
        return offset.x >= kWindowSide || offset.y >= kWindowSide;
    });
    // Sorting comes first because `unique` drops only adjacent duplicates, and a piece listed
    // twice has one position.
    std::ranges::sort(group, RowByRow, PositionOf);
    group.erase(std::unique(group.begin(), group.end()), group.end());
    return group;
}

bool IsSplitByWall(const Combine::Items& items) {
    for (const Ref<Item>& item : items) {
        for (const Vec2 wall : item->square->directionRestriction) {
            // A wall counts only when the piece behind it is in the list as well; one along the
            // outer edge of the shape splits nothing.
            const Ref<Square> beyond = item->square->GetNeighbor(wall, false);
            if (beyond && std::ranges::find(items, beyond->item) != items.end()) return true;
        }
    }
    return false;
}

}  // namespace

Pattern::Pattern(std::vector<Vec2i> marked) : cells(std::move(marked)) {
    const auto [min, max] = BoundsOf(cells);
    // Moving the cells to the origin lets a single corner offset place the shape on the board.
    // `min` and `max` were taken before the move, and their difference still gives the size.
    for (Vec2i& cell : cells) cell -= min;
    std::ranges::sort(cells, RowByRow);
    size = max - min + 1;
    nodeItem = GetBaseNode(cells);
}

Pattern Pattern::Turned(int quarters) const {
    Cells turned = cells;
    for (int turn = 0; turn < quarters; ++turn) {
        // A quarter turn clockwise, as rows grow downwards: (2, 0) becomes (0, 2). Columns can
        // turn negative here, and the constructor moves them back to the origin.
        for (Vec2i& cell : turned) cell = Vec2i(-cell.y, cell.x);
    }
    return Pattern(std::move(turned));
}

Combine::Items Pattern::FindIn(const Combine::Items& group) const {
    if (group.size() < cells.size()) return {};
    const Combine::Items window = WindowOf(group);
    // The cut and the removal of duplicates can leave fewer pieces than the group had, so the size
    // is tested again.
    if (window.size() < cells.size()) return {};
    return size.x == 1 || size.y == 1 ? FindLineIn(window) : FindShapeIn(window);
}

Combine::Items Pattern::FindLineIn(const Combine::Items& window) const {
    Combine::Items run = LongestRun(window, size.x == 1 ? kDown : kRight);
    // A line of four takes a run of five whole, while a run of three is too short and gives
    // nothing.
    if (std::ssize(run) < std::max(size.x, size.y)) run.clear();
    return run;
}

Combine::Items Pattern::FindShapeIn(const Combine::Items& window) const {
    // Where the shape fits in several places, the one at the heart of the group wins.
    const Cells positions = PositionsOf(window);
    // Subtracting the shape's own node gives the board position of its top left: a heart at (4, 6)
    // and a node at (0, 2) put the corner at (4, 4).
    Combine::Items found = PiecesUnder(window, GetBaseNode(positions) - nodeItem);
    for (size_t i = 0; i < positions.size() && found.empty(); ++i) {
        // In any placement that fits, the shape's first cell lies on some piece, so trying each
        // piece there misses none. The first cell need not be (0, 0): the top row of a plus starts
        // at column 1.
        found = PiecesUnder(window, positions[i] - cells.front());
    }
    return found;
}

Combine::Items Pattern::PiecesUnder(const Combine::Items& window, Vec2i corner) const {
    Combine::Items covered;
    for (const Vec2i cell : cells) {
        const auto item = std::ranges::find(window, corner + cell, PositionOf);
        if (item == window.end()) return {};
        covered.push_back(*item);
    }
    return IsSplitByWall(covered) ? Combine::Items() : covered;
}

}  // namespace qb
