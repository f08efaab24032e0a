#include <algorithm>
#include <cmath>

#include "game/board/field_board.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/bonus_item_combiner.h"

namespace qb {
namespace {

using Cells = BonusItemCombiner::Cells;

// Both coordinates of some cell above 0: the pattern is at least 2 x 2 and is compared as a shape.
bool IsShape(const Cells& cells) {
    return std::ranges::any_of(
        cells, [](const ItemTemplate& cell) { return cell.position.x > 0 && cell.position.y > 0; });
}

bool EqualsSome(const ItemTemplate& cell, const Cells& cells) {
    return std::ranges::any_of(cells, [&](const ItemTemplate& each) { return ElementComparer(cell, each); });
}

// Every marked cell of the pattern lies on a marked cell of the window.
bool Covers(const Cells& compare, const Cells& pattern) {
    return std::ranges::all_of(
        pattern, [&](const ItemTemplate& cell) { return !cell.item || EqualsSome(cell, compare); });
}

// Whole numbers no larger than `largest`, so small that sums of them are exact in floating point.
bool IsSmallWhole(Vec2 at, float largest) {
    // Bounded first, so that the conversions are defined; a NaN fails the bound.
    return std::abs(at.x) <= largest && std::abs(at.y) <= largest &&
           at.x == static_cast<float>(static_cast<int>(at.x)) &&
           at.y == static_cast<float>(static_cast<int>(at.y));
}

void IndexPlaces(const Cells& compare, BonusItemCombiner::Runs& runs) {
    runs.placesMade = true;
    runs.placesExact = false;
    if (compare.empty()) return;
    Vec2i min(0), max(0);
    for (size_t i = 0; i < compare.size(); ++i) {
        const Vec2 at = compare[i].position;
        if (!IsSmallWhole(at, BonusItemCombiner::maxCols * 4)) return;
        const Vec2i place(static_cast<int>(at.x), static_cast<int>(at.y));
        min = i == 0 ? place : glm::min(min, place);
        max = i == 0 ? place : glm::max(max, place);
    }
    runs.min = min;
    runs.size = max - min + Vec2i(1);
    runs.places.assign(static_cast<size_t>(runs.size.x * runs.size.y), -1);
    for (size_t i = 0; i < compare.size(); ++i) {
        const Vec2i place = Vec2i(compare[i].position) - min;
        int& slot = runs.places[static_cast<size_t>(place.y * runs.size.x + place.x)];
        if (slot >= 0) return;  // two cells on one place: searched one by one
        slot = static_cast<int>(i);
    }
    runs.placesExact = true;
}

// EqualsSome over a window whose cells lie on distinct whole-number places: only the cell at the nearest
// place can be within the comparer's reach, every other being half a cell away or more.
bool EqualsPlaced(const ItemTemplate& cell, const Cells& compare, const BonusItemCombiner::Runs& runs) {
    const Vec2 at = cell.position;
    const Vec2 low = Vec2(runs.min) - Vec2(1), high = Vec2(runs.min + runs.size);
    if (!(at.x > low.x && at.y > low.y && at.x < high.x && at.y < high.y)) return false;
    const Vec2i place =
        Vec2i(static_cast<int>(std::nearbyint(at.x)), static_cast<int>(std::nearbyint(at.y))) - runs.min;
    if (place.x < 0 || place.y < 0 || place.x >= runs.size.x || place.y >= runs.size.y) return false;
    const int index = runs.places[static_cast<size_t>(place.y * runs.size.x + place.x)];
    return index >= 0 && ElementComparer(cell, compare[static_cast<size_t>(index)]);
}

bool CoversPlaced(const Cells& compare, const Cells& pattern, const BonusItemCombiner::Runs& runs) {
    return std::ranges::all_of(
        pattern, [&](const ItemTemplate& cell) { return !cell.item || EqualsPlaced(cell, compare, runs); });
}

bool OnWholePlaces(const Cells& cells) {
    constexpr float kLargest = 64;
    return std::ranges::all_of(
        cells, [](const ItemTemplate& cell) { return IsSmallWhole(cell.position, kLargest); });
}

// The shape search of CompareMatrix when the window and the pattern lie on whole-number places. Moved by
// whole steps, the pattern stays on them exactly, so each trial is the pattern moved by one offset, and a
// marked cell equals only a marked window cell on the same place.
bool CompareShapeByPlace(const Cells& compare, const Cells& pattern, Cells& foundItems,
                         const BonusItemCombiner::Runs& runs) {
    const auto coversAt = [&](Vec2i offset) {
        return std::ranges::all_of(pattern, [&](const ItemTemplate& cell) {
            if (!cell.item) return true;
            const Vec2i place = Vec2i(cell.position) + offset - runs.min;
            if (place.x < 0 || place.y < 0 || place.x >= runs.size.x || place.y >= runs.size.y) return false;
            const int index = runs.places[static_cast<size_t>(place.y * runs.size.x + place.x)];
            return index >= 0 && compare[static_cast<size_t>(index)].item;
        });
    };
    Vec2i offset(0);
    bool match = coversAt(offset);
    const Vec2i front(pattern.front().position);
    for (size_t i = 0; i < compare.size() && !match; ++i) {
        offset = Vec2i(compare[i].position) - front;
        match = coversAt(offset);
    }
    if (!match) return false;
    Cells placed = pattern;
    for (ItemTemplate& cell : placed) cell.position += Vec2(offset);
    for (const ItemTemplate& cell : compare) {
        if (cell.item && EqualsSome(cell, placed)) foundItems.push_back(cell);
    }
    return true;
}

size_t DistinctLines(const Cells& cells, int axis) {
    // Patterns are a few cells: a count of first appearances beats building a set.
    const auto line = [axis](const ItemTemplate& cell) { return std::nearbyint(cell.position[axis]); };
    size_t count = 0;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        const float at = line(*cell);
        if (std::none_of(cells.begin(), cell, [&](const ItemTemplate& each) { return line(each) == at; }))
            ++count;
    }
    return count;
}

}  // namespace

ItemsTypes BonusItemCombiner::GetBonusCombine(const Cells& itemsFromField, Cells& foundItems,
                                              ItemsTypes prioritiseItem) {
    // Two templates of one priority and kind leave the list short, and so it is loaded anew.
    if (std::ssize(bonusCombinesPatterns) < bonusCombineListCount) FillPatterns();
    foundItems.clear();
    const Vec2 node = GetBaseNode(itemsFromField);
    std::vector<ItemsTypes> types;
    Runs runs;
    Cells moved;
    for (const TypeMatrix& typeMatrix : bonusCombinesPatterns) {
        for (const Matrix& matrix : typeMatrix.matrices) {
            // Only a shape is moved onto the node; a line is compared as it is.
            const Cells* pattern = &matrix.matrix;
            if (IsShape(matrix.matrix)) {
                moved = matrix.matrix;
                for (ItemTemplate& cell : moved) cell.position += node - matrix.nodeItem;
                pattern = &moved;
            }
            if (IsCombineFound(itemsFromField, *pattern, typeMatrix, types, foundItems, runs))
                return GetCombineType(prioritiseItem, types);
        }
    }
    return GetCombineType(prioritiseItem, types);
}

bool BonusItemCombiner::IsCombineFound(const Cells& compare, const Cells& pattern,
                                       const TypeMatrix& typeMatrix, std::vector<ItemsTypes>& types,
                                       Cells& foundItems) {
    Runs runs;
    return IsCombineFound(compare, pattern, typeMatrix, types, foundItems, runs);
}

bool BonusItemCombiner::IsCombineFound(const Cells& compare, const Cells& pattern,
                                       const TypeMatrix& typeMatrix, std::vector<ItemsTypes>& types,
                                       Cells& foundItems, Runs& runs) {
    if (!CompareMatrix(compare, pattern, foundItems, runs)) return false;
    types.push_back(typeMatrix.itemType);
    return true;
}

bool BonusItemCombiner::CompareMatrix(const Cells& compare, const Cells& pattern, Cells& foundItems) {
    Runs runs;
    return CompareMatrix(compare, pattern, foundItems, runs);
}

bool BonusItemCombiner::CompareMatrix(const Cells& compare, const Cells& pattern, Cells& foundItems,
                                      Runs& runs) {
    foundItems.clear();
    if (IsShape(pattern)) {
        if (!runs.placesMade) IndexPlaces(compare, runs);
        if (runs.placesExact && OnWholePlaces(pattern))
            return CompareShapeByPlace(compare, pattern, foundItems, runs);
        const auto covers = [&](const Cells& placed) {
            return runs.placesExact ? CoversPlaced(compare, placed, runs) : Covers(compare, placed);
        };
        Cells placed = pattern;
        bool match = covers(placed);
        for (size_t i = 0; i < compare.size() && !match; ++i) {
            const Vec2 step = compare[i].position - placed.front().position;
            for (ItemTemplate& cell : placed) cell.position += step;
            match = covers(placed);
        }
        if (!match) return false;
        for (const ItemTemplate& cell : compare) {
            if (cell.item && EqualsSome(cell, placed)) foundItems.push_back(cell);
        }
        return true;
    }
    // A line takes the window's whole longest run, however long.
    if (!runs.made) {
        runs.x = GetLinearMatrix(compare, true);
        runs.y = GetLinearMatrix(compare, false);
        runs.made = true;
    }
    const Cells &runX = runs.x, &runY = runs.y;
    // A pattern has no more lines than cells, so one with more cells than a run cannot fit it: its lines are
    // not counted.
    const size_t count = pattern.size();
    const auto fits = [&](const Cells& run, int axis) {
        return count <= run.size() && DistinctLines(pattern, axis) == count;
    };
    bool found = false;
    if (fits(runX, 0)) {
        foundItems = runX;
        found = true;
    }
    if (fits(runY, 1)) {
        foundItems = runY;
        return true;
    }
    return found;
}

Cells BonusItemCombiner::GetLinearMatrix(const Cells& array, bool axisX) {
    const int across = axisX ? 1 : 0, along = axisX ? 0 : 1;
    // Each line of marked cells in order of first appearance, gathered by walking the window again rather
    // than sorting it into lists; runs are kept as pointers and copied once, at the end.
    std::vector<int> lines(array.size());
    for (size_t i = 0; i < array.size(); ++i)
        lines[i] = static_cast<int>(std::nearbyint(array[i].position[across]));
    std::vector<int> seen;
    std::vector<const ItemTemplate*> longest, run;
    const auto endRun = [&] {
        if (run.size() > longest.size()) longest = run;
        run.clear();
    };
    for (size_t start = 0; start < array.size(); ++start) {
        if (!array[start].item || std::ranges::find(seen, lines[start]) != seen.end()) continue;
        seen.push_back(lines[start]);
        for (size_t i = start; i < array.size(); ++i) {
            const ItemTemplate& cell = array[i];
            if (!cell.item || lines[i] != lines[start]) continue;
            if (!run.empty() && cell.position[along] - run.back()->position[along] > 1) endRun();
            run.push_back(&cell);
        }
        endRun();
    }
    Cells copied;
    copied.reserve(longest.size());
    for (const ItemTemplate* cell : longest) copied.push_back(*cell);
    return copied;
}

ItemsTypes BonusItemCombiner::GetCombineType(ItemsTypes prioritiseItem,
                                             const std::vector<ItemsTypes>& types) {
    if (types.empty()) return ItemsTypes::NONE;
    if (prioritiseItem != ItemsTypes::NONE)
        return std::ranges::find(types, prioritiseItem) != types.end() ? prioritiseItem : ItemsTypes::NONE;
    return *std::ranges::max_element(types, {}, [](ItemsTypes kind) { return static_cast<int>(kind); });
}

std::vector<Combine> BonusItemCombiner::FindBonusCombine(const FieldBoard& field,
                                                         ItemsTypes itemsTypes) const {
    for (const TypeMatrix& typeMatrix : bonusCombinesPatterns) {
        if (itemsTypes != ItemsTypes::NONE && typeMatrix.itemType != itemsTypes) continue;
        for (const Matrix& matrix : typeMatrix.matrices) {
            const Vec2i size = GetMaxPosition(matrix.matrix) + Vec2i(1, 1);
            for (Combine& group : SplitFieldSegments(field, size)) {
                const Cells window = SimplifyArray(ConvertCombine(group)).matrix;
                std::vector<ItemsTypes> types;
                Cells found;
                if (!IsCombineFound(window, matrix.DeepCopy().matrix, typeMatrix, types, found)) continue;
                group.nextType = types.front();
                return {std::move(group)};
            }
        }
    }
    return {};
}

std::vector<Combine> BonusItemCombiner::SplitFieldSegments(const FieldBoard& field,
                                                           Vec2i rightBottomPosPattern) {
    const Vec2i s = rightBottomPosPattern;
    std::vector<Combine> groups;
    for (int r = 0; r < field.fieldData.maxRows; r += s.y + 1) {
        for (int c = 0; c < field.fieldData.maxCols; c += s.x + 1) {
            const auto tileStart = std::ssize(groups);
            for (const Ref<Square>& cell : field.GetFieldSeqment({c, r}, s)) {
                if (!cell || !cell->item) continue;
                const int color = cell->item->color();
                auto group =
                    std::ranges::find(groups.begin() + tileStart, groups.end(), color, &Combine::color);
                if (group == groups.end()) group = groups.insert(groups.end(), Combine{.color = color});
                group->items.push_back(cell->item);
            }
        }
    }
    return groups;
}

}  // namespace qb
