/*
 * Builds the JSON of one random board as a grid of cells, each carrying the record that becomes
 * its legend entry. Generate runs its passes in a fixed order: directions and holes come first,
 * because teleports, blocks and entries are worked out from them; walls and pieces come last.
 * Earlier passes restrict later ones through the cells' flags, their block stacks and the set of
 * teleport exits. All random choices draw from the one generator passed in, so adding or
 * reordering a draw changes the board that a given seed leads to.
 */
#include "playtest/board_generator.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace qb::playtest {
namespace {

using nlohmann::json;

// Entry 0 has to stay first: SetDirections prefers it, and it means straight down once Step has
// flipped y.
constexpr std::array<Vec2i, 4> kDirections{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
constexpr std::array kPlacedKinds{
    "NONE", "VERTICAL_STRIPED", "HORIZONTAL_STRIPED", "PACKAGE", "MULTICOLOR", "MARMALADE", "TimeBomb"};
constexpr std::array kSpawnedKinds{"SpiralBlock",      "TimeBomb",  "Ingredient", "HORIZONTAL_STRIPED",
                                   "VERTICAL_STRIPED", "MARMALADE", "MULTICOLOR"};

// The limits that AddBlocks keeps for one kind. A chosen cell gets 1 to mostLayers copies, and a
// kind without holdsPiece closes the cell to later blocks and pieces.
struct BlockKind {
    const char* name;
    int mostLayers;
    float mostShare;  // of the board's cells
    bool holdsPiece;
};
// From the bottom of a cell's stack up.
constexpr BlockKind kBlockKinds[] = {
    {"JellyBlock", 1, 0.15f, true},    {"SugarSquare", 2, 0.4f, true},     {"WireBlock", 2, 0.12f, true},
    {"SolidBlock", 3, 0.15f, false},   {"ThrivingBlock", 1, 0.05f, false}, {"SpiralBlock", 1, 0.08f, false},
    {"UndestrBlock", 1, 0.05f, false}, {"ChocoSpread", 1, 0.03f, false},
};

struct Cell {
    Vec2i direction{0};
    bool hole = false;
    bool takesMore = true;  // nothing yet lies on it that excludes a piece or another block
    // The stack starts with this one entry, so a size above 1 means that something already lies on
    // the cell.
    json record{{"blocks", json::array({"EmptySquare"})}};
};

class BoardGenerator {
public:
    BoardGenerator(Random& random, Vec2i size, std::set<std::string>& contents)
        : random(random), contents(contents), size(size), cells(size.x * size.y) {}

    json Generate(int colors) {
        SetDirections();
        // The whole record is replaced, so this must precede the passes that add to it. Clearing
        // takesMore matters to PlaceIngredient, which checks that flag but not `hole`.
        Scatter(0.12f, [](Cell& cell) { cell = {cell.direction, true, false, {{"block", "NONE"}}}; });
        if (OneIn(4)) AddTeleports();
        if (OneIn(6)) AddBigBlock("BigBlock", {2, 2});
        if (OneIn(6)) AddBigBlock("Marshmello", {1, 2});
        for (const BlockKind& kind : kBlockKinds) AddBlocks(kind);
        AddEntries();
        Scatter(0.1f, [&](Cell& cell) { AddWall(cell); });
        Scatter(0.12f, [&](Cell& cell) { PlacePiece(cell, colors); });
        if (OneIn(6)) PlaceIngredient();
        return Write();
    }

private:
    bool OneIn(int count) { return random.Range(0, count) == 0; }
    bool Contains(Vec2i at) const { return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y; }
    Cell& At(Vec2i at) { return cells[at.y * size.x + at.x]; }
    // Works from the cell's address, so it needs a reference into `cells`, not a copy. On a board
    // 8 wide, index 19 gives column 3, row 2.
    Vec2i PlaceOf(const Cell& cell) const {
        const int index = static_cast<int>(&cell - cells.data());
        return {index % size.x, index / size.x};
    }
    // Directions have y pointing up while rows count downwards, so {0, -1} becomes a step to the
    // next row.
    static Vec2i Step(const Cell& cell) { return {cell.direction.x, -cell.direction.y}; }

    // On one board in three, changes up to that share of the cells.
    template <class Change>
    void Scatter(float mostShare, Change change) {
        if (!OneIn(3)) return;
        // The share is each cell's own chance, not a quota: at 0.1, a board of 64 cells changes
        // about six.
        const float share = random.Range(0.f, mostShare);
        for (Cell& cell : cells) {
            if (!cell.hole && random.Value() < share) change(cell);
        }
    }

    // One direction, or two halves with one each; neither can form a loop.
    void SetDirections() {
        const Vec2i first = OneIn(2) ? kDirections[0] : random.Pick(kDirections);
        const Vec2i second = OneIn(4) ? random.Pick(kDirections) : first;
        const int axis = random.Range(0, 2);
        // An odd side splits unevenly: of 7 columns, 0 to 2 take `first` and 3 to 6 take `second`.
        // The second pick may equal the first, and the board then still counts as uniform.
        for (Cell& cell : cells) cell.direction = PlaceOf(cell)[axis] < size[axis] / 2 ? first : second;
        uniform = first == second;
    }

    // Whether the neighbour on that side steps into this cell. Two cells that face each other
    // head-on do not count as feeding one another, so either can still become an entry.
    bool IsFedBy(const Cell& cell, Vec2i side) {
        const Vec2i from = PlaceOf(cell) + side;
        return Contains(from) && !At(from).hole && Step(At(from)) == -side &&
               At(from).direction != -cell.direction;
    }
    bool IsFed(const Cell& cell) {
        return std::ranges::any_of(kDirections, [&](Vec2i side) { return IsFedBy(cell, side); });
    }

    // From the end of one lane to the start of the next, so that no loop can form.
    void AddTeleports() {
        if (!uniform) return;
        const Vec2i step = Step(cells[0]);
        const Vec2i across = glm::abs(Vec2i(step.y, step.x));
        for (Cell& cell : cells) {
            // Only the last cell of a lane gets an exit inside the board. With lanes running down
            // an 8 x 8 board, (2, 7) leads to (3, 0), while (2, 6) would need row -1 and (7, 7)
            // column 8.
            const Vec2i exit = PlaceOf(cell) - step * (size - 1) + across;
            if (cell.hole || !Contains(exit) || At(exit).hole || !OneIn(3)) continue;
            cell.record["teleportCoordinatesLinked"] = {exit.x, exit.y};
            teleportExits.insert(&At(exit));
        }
    }

    // Checks the whole area before changing any of it, so a hole or an occupied cell leaves the
    // board as it was, without another try. The top left cell is the one whose anotherSquare is
    // false.
    void AddBigBlock(const char* kind, Vec2i extent) {
        const Vec2i corner{random.Range(0, size.x - extent.x + 1), random.Range(0, size.y - extent.y + 1)};
        std::vector<Cell*> covered;
        for (int part = 0; part < extent.x * extent.y; ++part) {
            covered.push_back(&At(corner + Vec2i(part % extent.x, part / extent.x)));
            if (covered.back()->hole || covered.back()->record["blocks"].size() > 1) return;
        }
        for (Cell* cell : covered) {
            cell->record["blocks"].push_back({{"squareType", kind}, {"anotherSquare", cell != covered[0]}});
            cell->record["blocks"].push_back("SugarSquare");
        }
        contents.insert(kind);
    }

    void AddBlocks(const BlockKind& kind) {
        Scatter(kind.mostShare, [&](Cell& cell) {
            json& blocks = cell.record["blocks"];
            const std::string_view name = kind.name;
            const bool standsAlone = name == "JellyBlock" || name == "UndestrBlock" || name == "ChocoSpread";
            // These three kinds need a cell with nothing but its EmptySquare, and one where no
            // teleport comes out.
            if (!cell.takesMore || (standsAlone && (blocks.size() > 1 || teleportExits.contains(&cell))))
                return;
            // A repeated name can only be the SugarSquare that AddBigBlock put on top; the kinds
            // in the table are each added in a single pass.
            if (blocks.back() == name || (blocks.back() == "WireBlock" && !kind.holdsPiece)) return;
            for (int left = random.Range(1, kind.mostLayers + 1); left > 0; --left) blocks.push_back(name);
            cell.takesMore = kind.holdsPiece;
            contents.insert(kind.name);
        });
    }

    // Every lane that starts at the edge, and half of those that start inside the board.
    void AddEntries() {
        const bool withSpawners = OneIn(3);
        for (Cell& cell : cells) {
            if (cell.hole || IsFed(cell) || teleportExits.contains(&cell)) continue;
            // The cell upstream is on the board but does not feed this one: it is a hole or runs
            // another way. At the edge there is no such cell, and the entry is certain.
            if (Contains(PlaceOf(cell) - Step(cell)) && OneIn(2)) continue;
            cell.record["enterSquare"] = true;
            if (withSpawners && OneIn(4)) AddSpawner(cell);
        }
    }

    void AddSpawner(Cell& cell) {
        const std::string first = random.Pick(kSpawnedKinds);
        json spawner{{"SpawnersType", first}, {"SpawnPersentage", random.Range(0.05f, 0.25f)}};
        // Compared by text with the entry in kSpawnedKinds, so the two must change together. An
        // ingredient spawner gets no second kind.
        if (first == "Ingredient") {
            spawner["IngredentSpawner_01"] = {{"Ingredient_01", true}};
            contents.insert(first);
        } else if (OneIn(3)) {
            spawner["SpawnersType_2"] = "VERTICAL_STRIPED";
            spawner["SpawnPersentage_2"] = 0.1;
        }
        cell.record["spawners"] = json::array({spawner});
        contents.insert("Spawner");
    }

    void AddWall(Cell& cell) {
        std::array<bool, 4> walls{};
        walls[random.Index(walls.size())] = true;
        cell.record["separatorIndexes"] = walls;
    }

    void PlacePiece(Cell& cell, int colors) {
        if (!cell.takesMore) return;
        cell.record["item"] = {{"ItemType", random.Pick(kPlacedKinds)}, {"Color", random.Range(0, colors)}};
    }

    void PlaceIngredient() {
        Cell& cell = cells[random.Index(cells.size())];
        // There is one draw and no retry, so a hole or a closed cell means no ingredient. On an
        // open cell it replaces a piece that PlacePiece put there.
        if (!cell.takesMore) return;
        cell.record["item"] = {{"ItemType", "INGREDIENT"}, {"Item", "Items/Ingredient1"}};
        contents.insert("Ingredient");
    }

    json Write() {
        std::vector<std::string> layout(size.y);
        json legend;
        for (Cell& cell : cells) {
            const Vec2i at = PlaceOf(cell);
            // One hexadecimal digit for each coordinate keeps tokens distinct up to 16 cells a
            // side: column 10, row 3 is "a3".
            const std::string token = fmt::format("{:x}{:x}", at.x, at.y);
            layout[at.y] += token + " ";
            // Written with y pointing up, not as the grid step.
            cell.record["direction"] = {cell.direction.x, cell.direction.y};
            if (cell.hole) cell.record.erase("blocks");
            legend[token] = cell.record;
        }
        return {{"cell", {{"block", "EmptySquare"}}},
                {"layout", layout},
                {"legend", legend},
                {"noRegenLevel", OneIn(12)},
                {"switchSublevelNoMatch", OneIn(2)}};
    }

    Random& random;
    std::set<std::string>& contents;
    Vec2i size;
    std::vector<Cell> cells;
    std::set<const Cell*> teleportExits;
    bool uniform = true;
};

}  // namespace

json GenerateBoard(Random& random, int colors, std::set<std::string>& contents) {
    // With four colours, a large board refills into new matches so readily that one turn can last minutes.
    const int longestSide = colors <= 4 ? 8 : 11;
    const Vec2i size{random.Range(6, longestSide + 1), random.Range(6, longestSide + 1)};
    return BoardGenerator(random, size, contents).Generate(colors);
}

}  // namespace qb::playtest
