#include "playtest/long_runs.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace qb::playtest {
namespace {

using nlohmann::json;

constexpr int kShortest = 6, kLongest = 9;
constexpr std::array<Vec2i, 4> kSides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

class Board {
public:
    explicit Board(json& board) : board(board) {
        for (const json& line : board["layout"]) {
            std::istringstream tokens(line.get<std::string>());
            std::vector<std::string> row;
            for (std::string token; tokens >> token;) row.push_back(token);
            tokenRows.push_back(std::move(row));
        }
        size = {static_cast<int>(tokenRows.front().size()), static_cast<int>(tokenRows.size())};
    }

    Vec2i Size() const { return size; }
    bool Contains(Vec2i at) const { return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y; }

    // A bare cell, or one under jelly or sugar, that the level leaves to the fill: a placed piece on it
    // shows and matches as any other.
    bool TakesPiece(Vec2i at) const {
        if (!Contains(at)) return false;
        const json& cell = Record(at);
        if (cell.contains("item") || !cell.contains("blocks")) return false;
        for (const json& block : cell["blocks"]) {
            if (!block.is_string()) return false;
            const std::string name = block.get<std::string>();
            if (name != "EmptySquare" && name != "JellyBlock" && name != "SugarSquare") return false;
        }
        return true;
    }

    void Place(Vec2i at, int color) { Record(at)["item"] = {{"ItemType", "NONE"}, {"Color", color}}; }

private:
    json& Record(Vec2i at) const { return board["legend"][tokenRows[at.y][at.x]]; }

    json& board;
    std::vector<std::vector<std::string>> tokenRows;
    Vec2i size{0};
};

// A row of `length` cells from `start`, along `step`; empty when a cell cannot take a piece.
std::vector<Vec2i> Line(const Board& board, Vec2i start, Vec2i step, int length) {
    std::vector<Vec2i> line;
    for (int i = 0; i < length; ++i) {
        if (!board.TakesPiece(start + step * i)) return {};
        line.push_back(start + step * i);
    }
    return line;
}

}  // namespace

bool AddLongRun(Random& random, json& board, int colors) {
    Board cells(board);
    const Vec2i size = cells.Size();
    if (size.x < kShortest || size.y < kShortest) return false;
    const int across = random.Range(kShortest, std::min(kLongest, size.x) + 1);
    const int down = random.Range(kShortest, std::min(kLongest, size.y) + 1);
    // A row, a column, or both crossing; a third of the crossings bend at the far end of both, where the
    // window of a pattern finds nothing.
    const int shape = random.Range(0, 3);
    const Vec2i start{random.Range(0, size.x - across + 1), random.Range(0, size.y - down + 1)};
    Vec2i crossing = start + Vec2i(random.Range(0, across), random.Range(0, down));
    if (shape == 2 && random.Range(0, 3) == 0) crossing = start + Vec2i(across - 1, down - 1);
    std::vector<Vec2i> run;
    if (shape != 1) run = Line(cells, {start.x, crossing.y}, {1, 0}, across);
    if (shape != 0) {
        const std::vector<Vec2i> column = Line(cells, {crossing.x, start.y}, {0, 1}, down);
        if (column.empty()) return false;
        for (const Vec2i at : column) {
            if (std::ranges::find(run, at) == run.end()) run.push_back(at);
        }
    }
    if (run.size() < kShortest) return false;
    const int color = random.Range(0, colors);
    for (const Vec2i at : run) cells.Place(at, color);

    // Half the time one piece stands a cell aside, so that a single swap makes the whole shape.
    if (random.Range(0, 2) == 0) return true;
    const Vec2i moved = random.Pick(run);
    const Vec2i aside = moved + random.Pick(kSides);
    if (!cells.TakesPiece(aside)) return true;
    cells.Place(aside, color);
    cells.Place(moved, (color + random.Range(1, colors)) % colors);
    return true;
}

}  // namespace qb::playtest
