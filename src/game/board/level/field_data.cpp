/*
 * Turns a level's text layout into the cells of a board. Each token in a row is looked up in the
 * legend, and the cell found there is copied and given its position. The short form of `block` and
 * `obstacle` is then expanded into layers, which has to come before the final checks because those
 * look at the layers.
 */
#include "game/board/level/field_data.h"

#include <fmt/core.h>

#include <sstream>

#include "game/board/level/field_checks.h"
#include "game/board/level/unused_fields.h"

namespace qb {
namespace {

constexpr int kMostLayersOfAKind = 9;

using Legend = std::map<std::string, SquareBlocks>;

Legend ReadLegend(const Value& legend, const SquareBlocks& common) {
    Legend cells;
    legend.ForEachMember([&](const std::string& token, const Value& entry) {
        // Each entry starts as a copy of the common cell, so it needs to state only what differs.
        SquareBlocks& cell = cells[token] = common;
        Read(entry, cell);
        if (std::max(cell.blockLayer, cell.obstacleLayer) > kMostLayersOfAKind) {
            entry.Fail(fmt::format("more than {} layers of one kind", kMostLayersOfAKind));
        }
    });
    return cells;
}

void ReadRow(const Value& row, const Legend& legend, FieldData& out) {
    std::istringstream tokens(row.Text());
    int col = 0;
    for (std::string token; tokens >> token; ++col) {
        const auto entry = legend.find(token);
        if (entry == legend.end()) row.Fail(fmt::format("unknown token \"{}\"", token));
        // `maxRows` grows only once the row is complete, so here it is the index of the current
        // row.
        out.levelSquares.emplace_back(entry->second).position = {col, out.maxRows};
    }
    if (out.maxRows == 0) out.maxCols = col;
    if (col != out.maxCols) {
        row.Fail(fmt::format("ragged layout: {} cells where the first row has {}", col, out.maxCols));
    }
    ++out.maxRows;
}

}  // namespace

void FieldData::ConvertToLayered() {
    // A count other than 0, given by the record or left by an earlier call, means that the cells
    // are layered already.
    if (layers != 0) return;
    for (SquareBlocks& cell : levelSquares) {
        if (cell.blocks.empty() && cell.block != SquareTypes::NONE) {
            // The floor comes first, then the block, then the obstacle: 2 block layers and 1
            // obstacle layer make a list of 4.
            cell.blocks.push_back({.squareType = SquareTypes::EmptySquare});
            AddLayers(cell, cell.block, cell.blockLayer);
            AddLayers(cell, cell.obstacle, cell.obstacleLayer);
        }
        layers = std::max(layers, static_cast<int>(cell.blocks.size()));
    }
}

void FieldData::AddLayers(SquareBlocks& cell, SquareTypes kind, int count) {
    if (kind == SquareTypes::NONE || kind == SquareTypes::EmptySquare) return;
    for (int i = 0; i < count; ++i) cell.blocks.push_back({.squareType = kind});
}

void Read(const Value& value, FieldData& out) {
    const Value layout = value["layout"];
    SquareBlocks common;
    Fields fields(value);
    fields("cell", common);
    fields("layers", out.layers);
    fields("bombTimer", out.bombTimer);
    fields("noRegenLevel", out.noRegenLevel);
    fields("switchSublevelNoMatch", out.switchSublevelNoMatch);
    fields("scrollLevel", out.scrollLevel);
    // These two are read outside `fields`; taking them keeps `RejectUnknown` from refusing them.
    fields.Take("layout");
    fields.Take("legend");
    SkipUnused(fields, {"hashCode", "subLevel", "row"});
    fields.RejectUnknown();

    const Legend legend = ReadLegend(value["legend"], common);
    for (size_t row = 0; row < layout.Count(); ++row) ReadRow(layout[row], legend, out);
    out.ConvertToLayered();
    LinkBigBlocks(out, layout);
    CheckField(out, layout);
}

}  // namespace qb
