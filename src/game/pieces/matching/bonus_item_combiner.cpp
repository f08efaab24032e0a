/*
 * Prepares the shapes that earn a bonus piece and brings a combine into the same form. On
 * construction the patterns of the item templates are loaded, reduced to one template per priority
 * and kind, turned, trimmed to their marked cells and given a base node. ConvertCombine lays a
 * combine's pieces out as a window of cells. In both results cells run row by row from (0, 0), and
 * `item` tells whether a cell is marked.
 */
#include "game/pieces/matching/bonus_item_combiner.h"

#include <numbers>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/resources/template.h"
#include "game/board/square.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

using Cells = BonusItemCombiner::Cells;

// Squared, so positions match when they are less than 0.00001 apart.
constexpr float kSamePlace = 1e-10f;  // squared distance
constexpr float kPatternSide = 6;
constexpr float kStripedAngles[] = {0, 180};
constexpr float kQuarterTurns[] = {0, 90, 180, 270};

// Rounds to the nearest whole number, because a plain cast would turn a rotated 2.9999998 into 2.
Vec2i Rounded(Vec2 position) {
    return {static_cast<int>(std::nearbyint(position.x)), static_cast<int>(std::nearbyint(position.y))};
}

// The least or the greatest column and row of the marked cells, taken as whole numbers.
template <class Pick>
Vec2i MarkedBound(const Cells& cells, Pick pick) {
    // Columns and rows are bounded separately, so the result need not be a marked cell: (2, 5) and
    // (4, 1) have the least bound (2, 1).
    std::optional<Vec2i> bound;
    for (const ItemTemplate& cell : cells) {
        if (cell.item) bound = bound ? pick(*bound, Rounded(cell.position)) : Rounded(cell.position);
    }
    // FillPatterns drops templates with such a grid beforehand, so its patterns do not end here.
    if (!bound) throw std::logic_error("a pattern without a marked cell");
    return *bound;
}

bool HasMarkedCell(const ItemTemplates& grid) {
    return std::ranges::any_of(grid.items, &ItemTemplate::item);
}

// Visits the marked cells of each row (axis 1) or column (axis 0), in order of first appearance, leaving out
// a line that an unmarked cell breaks. A window is a few dozen cells: each line is gathered by walking them
// again rather than by sorting them into lists first.
template <class Visit>
void ForEachUnbrokenLine(const Cells& cells, int axis, Visit visit) {
    // The coordinate that varies within a line: x for rows, y for columns.
    const int along = 1 - axis;
    const auto lineOf = [axis](const ItemTemplate& cell) { return Rounded(cell.position)[axis]; };
    std::vector<int> seen;
    std::vector<const ItemTemplate*> marked;
    for (size_t start = 0; start < cells.size(); ++start) {
        const int line = lineOf(cells[start]);
        if (std::ranges::find(seen, line) != seen.end()) continue;
        seen.push_back(line);
        // The cells before `start` lie on lines seen already.
        const auto inLine = std::span(cells).subspan(start);
        marked.clear();
        float first = 0, last = 0;
        for (const ItemTemplate& cell : inLine) {
            if (!cell.item || lineOf(cell) != line) continue;
            const float at = cell.position[along];
            first = marked.empty() ? at : std::min(first, at);
            last = marked.empty() ? at : std::max(last, at);
            marked.push_back(&cell);
        }
        // Only a gap between the outermost marked cells breaks a line. With marks at 0, 1 and 3,
        // an unmarked cell at 2 rules out the whole line, while one at 4 does not matter. A single
        // marked cell cannot be broken and forms a line of length 1.
        const auto breaks = [&](const ItemTemplate& cell) {
            return !cell.item && lineOf(cell) == line && cell.position[along] > first &&
                   cell.position[along] < last;
        };
        if (!marked.empty() && std::ranges::none_of(inLine, breaks)) visit(std::as_const(marked));
    }
}

}  // namespace

BonusItemCombiner::BonusItemCombiner() {
    FillPatterns();
}

void BonusItemCombiner::FillPatterns() {
    // Emptied first, so filling again replaces the patterns instead of adding to them.
    bonusCombinesPatterns.clear();
    std::vector<Ref<ItemCombineBehaviour>> kept;
    for (const Template& piece : Template::LoadAll("Items")) {
        const Ref<ItemCombineBehaviour> patterns = piece.GetComponent<ItemCombineBehaviour>();
        // A single grid without a marked cell excludes the whole template, since trimming that
        // grid would throw.
        if (patterns && std::ranges::all_of(patterns->matrix, HasMarkedCell)) kept.push_back(patterns);
    }
    // Counted before the grouping below, so it includes templates that are then passed over as
    // repeats.
    bonusCombineListCount = static_cast<int>(kept.size());

    // Of the templates with the same priority and kind, the first loaded counts.
    std::vector<Ref<ItemCombineBehaviour>> groups;
    for (const Ref<ItemCombineBehaviour>& patterns : kept) {
        const auto same = [&](const Ref<ItemCombineBehaviour>& first) {
            return first->priority == patterns->priority && first->itemType == patterns->itemType;
        };
        if (std::ranges::none_of(groups, same)) groups.push_back(patterns);
    }
    // Lower priority numbers come first, and the stable sort keeps load order among equals. The
    // patterns are stored in this order.
    std::ranges::stable_sort(groups, {},
                             [](const Ref<ItemCombineBehaviour>& each) { return each->priority; });
    for (const Ref<ItemCombineBehaviour>& group : groups) {
        for (const ItemTemplates& grid : group->matrix) {
            bonusCombinesPatterns.push_back(
                {group->itemType, RotatePatternMatrices(grid.items, group->itemType)});
        }
    }
}

// A striped pattern keeps its direction, since that decides between the two kinds.
std::vector<BonusItemCombiner::Matrix> BonusItemCombiner::RotatePatternMatrices(const Cells& matrix,
                                                                                ItemsTypes type) {
    const Vec2 pivot(kPatternSide / 2, kPatternSide / 2);
    const bool striped = type == ItemsTypes::VERTICAL_STRIPED || type == ItemsTypes::HORIZONTAL_STRIPED;
    const std::span<const float> angles =
        striped ? std::span<const float>(kStripedAngles) : std::span<const float>(kQuarterTurns);
    std::vector<Matrix> turned;
    for (const float angle : angles) {
        // The base node is sought only after trimming, so that it is given in the trimmed grid's
        // coordinates. Turns that look alike are all kept: a 2 by 2 block yields four equal
        // matrices.
        Matrix reduced = SimplifyArray(RotateMatrix(matrix, pivot, angle).matrix);
        reduced.nodeItem = GetBaseNode(reduced.matrix);
        turned.push_back(std::move(reduced));
    }
    return turned;
}

BonusItemCombiner::Matrix BonusItemCombiner::RotateMatrix(const Cells& cells, Vec2 pivot, float angle) {
    const float turn = angle * std::numbers::pi_v<float> / 180, cosine = std::cos(turn),
                sine = std::sin(turn);
    Matrix turned;
    for (const ItemTemplate& cell : cells) {
        ItemTemplate copy = cell.DeepCopy();
        // Measured from the cell to the pivot, which adds a half turn to the angle. Around (3, 3),
        // the cell (1, 2) goes to (5, 4) at angle 0 and back to (1, 2) at 180. Both angle lists
        // contain the opposite of each entry, so together they still yield the same set of turns.
        const Vec2 d = pivot - cell.position;
        copy.position = pivot + Vec2(d.x * cosine - d.y * sine, d.x * sine + d.y * cosine);
        turned.matrix.push_back(std::move(copy));
    }
    return turned;
}

// Cuts the grid down to the box around its marked cells and moves that box to (0, 0). Unmarked
// cells inside the box are kept, as they are part of the shape.
BonusItemCombiner::Matrix BonusItemCombiner::SimplifyArray(const Cells& array) {
    const Vec2i min = GetMinPosition(array), max = GetMaxPosition(array);
    const int width = max.x - min.x + 1, height = max.y - min.y + 1;
    Matrix reduced;
    reduced.matrix.resize(static_cast<size_t>(width * height));
    for (int i = min.x; i <= max.x; ++i) {
        for (int j = min.y; j <= max.y; ++j) {
            const auto here = [&](const ItemTemplate& cell) {
                const Vec2 apart = cell.position - Vec2(i, j);
                // Compared by nearness, since sine and cosine leave turned positions slightly off
                // whole numbers.
                return glm::dot(apart, apart) < kSamePlace;
            };
            const auto cell = std::ranges::find_if(array, here);
            // Each place in the box needs a cell of its own, marked or not.
            if (cell == array.end()) throw std::logic_error("a pattern lacks a cell of its box");
            // Row by row: in a box 3 wide, the cell at column 1 and row 2 has index 2 * 3 + 1 = 7.
            ItemTemplate& copy = reduced.matrix[static_cast<size_t>((j - min.y) * width + (i - min.x))];
            copy = cell->DeepCopy();
            // Exact whole numbers replace the turned position, so rounding errors end here.
            copy.position = Vec2(i - min.x, j - min.y);
        }
    }
    return reduced;
}

Vec2i BonusItemCombiner::GetMinPosition(const Cells& cells) {
    return MarkedBound(cells, [](Vec2i a, Vec2i b) { return glm::min(a, b); });
}

Vec2i BonusItemCombiner::GetMaxPosition(const Cells& cells) {
    return MarkedBound(cells, [](Vec2i a, Vec2i b) { return glm::max(a, b); });
}

// Each marked cell scores the lengths of the unbroken lines it lies on; on a tie the first in the lines
// wins, row lines before column lines.
Vec2 BonusItemCombiner::GetBaseNode(const Cells& cells) {
    // Scores by the cell's place in `cells`, which the lines point into.
    std::vector<size_t> scores(cells.size());
    // The subtraction is valid only because the lines hold pointers into this same `cells`; a copy
    // would break it.
    const auto score = [&](const ItemTemplate* cell) -> size_t& { return scores[cell - cells.data()]; };
    std::vector<const ItemTemplate*> order;
    order.reserve(2 * cells.size());
    // A cell can enter `order` twice, through its row and its column. Rows go first, which settles
    // ties.
    for (const int axis : {1, 0}) {
        ForEachUnbrokenLine(cells, axis, [&](const std::vector<const ItemTemplate*>& line) {
            for (const ItemTemplate* cell : line) {
                order.push_back(cell);
                // In an L with arms of three cells, the corner gets 3 + 3 = 6 and the others 3 + 1
                // = 4, so the corner becomes the base node.
                score(cell) += line.size();
            }
        });
    }
    const ItemTemplate* best = nullptr;
    for (const ItemTemplate* cell : order) {
        if (!best || score(cell) > score(best)) best = cell;
    }
    // When each marked line is broken there is no best cell, and the node falls back to (0, 0).
    return best ? best->position : Vec2(0);
}

Cells BonusItemCombiner::ConvertCombine(const Combine& combine) {
    // Each piece's cell once, rather than once for every cell of the window.
    std::vector<Vec2i> places;
    places.reserve(combine.items.size());
    for (const Ref<Item>& item : combine.items) places.push_back(CellOf(*item));
    // Needs at least one piece in the combine.
    Vec2i anchor = places.front();
    // Takes the least column and the least row separately: pieces at (4, 2) and (3, 3) give (3,
    // 2), which may hold no piece of the combine. Pieces beyond maxCols or maxRows from there are
    // left out of the window.
    for (const Vec2i place : places) anchor = glm::min(anchor, place);
    Cells window;
    window.reserve(static_cast<size_t>(maxRows * maxCols));
    for (int y = 0; y < maxRows; ++y) {
        for (int x = 0; x < maxCols; ++x) {
            const auto piece = std::ranges::find(places, anchor + Vec2i(x, y));
            ItemTemplate cell = GetNewItemTemplate(x, y, piece != places.end());
            // `places` was filled in the order of combine.items, so the same index finds the
            // piece.
            if (cell.item) cell.itemRef = combine.items[static_cast<size_t>(piece - places.begin())];
            window.push_back(std::move(cell));
        }
    }
    return window;
}

ItemTemplate BonusItemCombiner::GetNewItemTemplate(int col, int row, bool empty) {
    // The last argument goes straight into `item`: true makes a marked cell, as ConvertCombine
    // passes it for a place where a piece was found.
    return {.position = Vec2(col, row), .item = empty};
}

}  // namespace qb
