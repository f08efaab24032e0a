/*
 * Turns drawn patterns into 5 x 5 grids of marked cells and supports editing them. Read fills a
 * grid row by row, so a cell's element matches what GetPositionArray returns, and the editing
 * methods rely on that order. Init works on the grid that AddItem has just put at the back,
 * passing each cell through GetItemTemplate.
 */
#include "game/pieces/matching/item_combine_behaviour.h"

#include "engine/base/log.h"
#include "engine/resources/fields.h"

namespace qb {
namespace {

constexpr float kSamePlace = 1e-10f;  // squared distance

}  // namespace

// The limit is 1e-5 squared, which saves a square root. `itemRef` takes no part in the comparison.
bool ElementComparer(const ItemTemplate& a, const ItemTemplate& b) {
    const Vec2 apart = a.position - b.position;
    return a.item == b.item && glm::dot(apart, apart) < kSamePlace;
}

void Read(const Value& value, ItemTemplates& out) {
    constexpr auto kSide = static_cast<size_t>(ItemTemplates::kSide);
    const auto rows = value.As<std::vector<std::string>>();
    if (rows.size() > kSide) value.Fail("a pattern has at most 5 rows");
    out.items.clear();
    for (size_t row = 0; row < kSide; ++row) {
        // Missing rows and short rows are padded with unmarked cells: ["x..", "x..", "xxx"] gives
        // 25 cells, of which elements 0, 5, 10, 11 and 12 are marked.
        const std::string marks = row < rows.size() ? rows[row] : "";
        if (marks.size() > kSide || marks.find_first_not_of("x.") != std::string::npos) {
            value.Fail("a pattern's row is at most 5 marks, each \"x\" or \".\"");
        }
        for (size_t col = 0; col < kSide; ++col) {
            out.items.push_back(
                {.position = Vec2(col, row), .item = col < marks.size() && marks[col] == 'x'});
        }
    }
}

void ItemCombineBehaviour::Init() {
    // Grids that are already there, read or added, are left as they are.
    if (!matrix.empty()) return;
    LogInfo("init");
    AddItem();
    ItemTemplates& grid = matrix.back();
    for (int col = 0; col < ItemTemplates::kSide; ++col) {
        for (int row = 0; row < ItemTemplates::kSide; ++row) {
            // AddItem leaves every cell at position (0, 0); this gives each its own and keeps its
            // mark.
            grid.items[GetPositionArray(col, row)] = GetItemTemplate(col, row, grid);
        }
    }
}

void ItemCombineBehaviour::AddItem() {
    matrix.push_back({std::vector<ItemTemplate>(ItemTemplates::kSide * ItemTemplates::kSide)});
}

void ItemCombineBehaviour::RemoveItem() {
    if (!matrix.empty()) matrix.pop_back();
}

ItemTemplate ItemCombineBehaviour::GetItemTemplate(int col, int row, const ItemTemplates& currentMatrix) {
    const auto index = static_cast<size_t>(GetPositionArray(col, row));
    ItemTemplate cell = index < currentMatrix.items.size() ? currentMatrix.items[index] : ItemTemplate();
    cell.position = Vec2(col, row);
    return cell;
}

void ItemCombineBehaviour::Describe(Fields& fields) {
    fields("itemType", itemType);
    fields("priority", priority);
    fields("matrix", matrix);
}

}  // namespace qb
