#include "playtest/swaps.h"

#include <array>
#include <span>
#include <unordered_map>

#include "game/pieces/item.h"

namespace qb::playtest {
namespace {

constexpr int kNoColor = -1;
constexpr int kNone = -1;
constexpr size_t kShortestLine = 3;

// Sides by number; a side's opposite is its number with the lowest bit flipped.
constexpr std::array<Vec2, 4> kSideVectors{kRight, kLeft, kUp, kDown};
constexpr int kRightSide = 0, kLeftSide = 1, kUpSide = 2, kDownSide = 3;

int Opposite(int side) {
    return side ^ 1;
}

int ColorOf(const Ref<Square>& cell) {
    const Item* piece = cell->item.Get();
    if (!piece || !piece->Combinable) return kNoColor;
    const bool colorless =
        piece->currentType == ItemsTypes::MULTICOLOR || piece->currentType == ItemsTypes::INGREDIENT;
    return colorless ? kNoColor : piece->color();
}

// The cells that one search visits, each asked once for its colour and its neighbours: a search over the
// whole board asks the same cells again for every swap it tries. A cell of the board is found by its place,
// any other one by a look-up.
class Grid {
public:
    // Without a board, every cell is looked up.
    explicit Grid(const FieldBoard* board)
        : board(board),
          columns(board ? board->fieldData.maxCols : 0),
          entries(board ? board->GetSquares().size() : 0) {}

    int NodeOf(const Ref<Square>& cell) {
        const Square& square = *cell;
        int node = square.row * columns + square.col;
        if (!board || square.field.Get() != board || node < 0 || node >= std::ssize(board->GetSquares()) ||
            board->GetSquares()[static_cast<size_t>(node)].Get() != &square) {
            const auto [found, added] = elsewhere.try_emplace(&square, static_cast<int>(entries.size()));
            if (added) entries.emplace_back();
            node = found->second;
        }
        Entry& entry = entries[static_cast<size_t>(node)];
        if (!entry.known) entry = {cell, ColorOf(cell), true};
        return node;
    }

    int Neighbor(int node, int side) {
        int& known = entries[static_cast<size_t>(node)].neighbors[side];
        if (known == kUnknown) {
            const Ref<Square> next = Cell(node)->GetNeighbor(kSideVectors[side]);
            known = next ? NodeOf(next) : kNone;
        }
        return known;
    }

    int Color(int node) const { return entries[static_cast<size_t>(node)].color; }
    const Ref<Square>& Cell(int node) const { return entries[static_cast<size_t>(node)].cell; }

    Cells CellsOf(std::span<const int> nodes) const {
        Cells cells;
        cells.reserve(nodes.size());
        for (const int node : nodes) cells.push_back(Cell(node));
        return cells;
    }

private:
    static constexpr int kUnknown = -2;
    struct Entry {
        Ref<Square> cell;
        int color = kNoColor;
        bool known = false;
        std::array<int, 4> neighbors{kUnknown, kUnknown, kUnknown, kUnknown};
    };
    const FieldBoard* board;
    int columns;
    std::vector<Entry> entries;
    std::unordered_map<const Square*, int> elsewhere;
};

using Nodes = std::vector<int>;

// The board as it would be with the pieces of two cells exchanged.
class Trial {
public:
    Trial(Grid& grid, int first, int second) : grid(grid), first(first), second(second) {}

    // Adds the cell's matches to `matched`, each once, after whatever it holds already.
    void MatchAt(int cell, Nodes& matched) const {
        if (ColorAt(cell) == kNoColor) return;
        const size_t start = matched.size();
        AddLine(cell, kRightSide, matched, start);
        AddLine(cell, kUpSide, matched, start);
        for (int across : {kLeftSide, kRightSide}) {
            for (int along : {kUpSide, kDownSide}) AddBlock(cell, across, along, matched, start);
        }
    }

private:
    int ColorAt(int cell) const { return grid.Color(cell == first ? second : cell == second ? first : cell); }

    // The neighbour on that side, when it has the cell's colour.
    int Alike(int cell, int side) const {
        const int next = cell == kNone ? kNone : grid.Neighbor(cell, side);
        return next != kNone && ColorAt(next) == ColorAt(cell) ? next : kNone;
    }

    static void Add(int cell, Nodes& matched, size_t start) {
        if (std::find(matched.begin() + static_cast<std::ptrdiff_t>(start), matched.end(), cell) ==
            matched.end())
            matched.push_back(cell);
    }

    // The cell and its run each way along the axis, when they make a line; walked twice rather than
    // listed, since most runs are too short.
    void AddLine(int cell, int axis, Nodes& matched, size_t start) const {
        if (Alike(cell, axis) == kNone && Alike(cell, Opposite(axis)) == kNone) return;
        size_t length = 1;
        for (int side : {axis, Opposite(axis)}) {
            for (int next = Alike(cell, side); next != kNone; next = Alike(next, side)) ++length;
        }
        if (length < kShortestLine) return;
        Add(cell, matched, start);
        for (int side : {axis, Opposite(axis)}) {
            for (int next = Alike(cell, side); next != kNone; next = Alike(next, side))
                Add(next, matched, start);
        }
    }

    void AddBlock(int cell, int across, int along, Nodes& matched, size_t start) const {
        const int beside = Alike(cell, across), above = Alike(cell, along);
        const int opposite = Alike(beside, along);
        if (opposite == kNone || Alike(above, across) == kNone) return;
        for (const int part : {cell, beside, above, opposite}) Add(part, matched, start);
    }

    Grid& grid;
    int first, second;
};

bool Movable(const Ref<Square>& cell) {
    return cell && cell->item && cell->CanGoOut();
}

bool Combine(const Item& first, const Item& second) {
    if (!first.CombinableWithBonus || !second.CombinableWithBonus) return false;
    if (first.currentType == ItemsTypes::MULTICOLOR) return second.Combinable || IsBonus(second.currentType);
    if (second.currentType == ItemsTypes::MULTICOLOR) return Combine(second, first);
    const auto fires = [](const Item& piece) {
        return piece.currentType != ItemsTypes::NONE && piece.Combinable;
    };
    return fires(first) && fires(second) && (IsBonus(first.currentType) || IsBonus(second.currentType));
}

// These pairs slide back even when the swap would make a match.
bool Repel(const Item& first, const Item& second) {
    const auto inert = [](ItemsTypes kind) {
        return kind == ItemsTypes::INGREDIENT || kind == ItemsTypes::SPIRAL;
    };
    return (first.currentType == ItemsTypes::MULTICOLOR && inert(second.currentType)) ||
           (second.currentType == ItemsTypes::MULTICOLOR && inert(first.currentType));
}

bool SwapFreely(const Item& first, const Item& second) {
    if (first.currentType == ItemsTypes::TimeBomb && second.currentType == ItemsTypes::TimeBomb) return false;
    const bool hasBonus = IsBonus(first.currentType) || IsBonus(second.currentType);
    return !hasBonus || (first.CombinableWithBonus && second.CombinableWithBonus);
}

std::vector<Swap> FindSwaps(const FieldBoard& board, bool free) {
    std::vector<Swap> swaps;
    Grid grid(&board);
    Nodes matched;
    for (const Ref<Square>& from : board.GetSquares()) {
        const int fromNode = grid.NodeOf(from);
        for (int side : {kRightSide, kDownSide}) {
            const int toNode = grid.Neighbor(fromNode, side);
            const Ref<Square> to = toNode == kNone ? nullptr : grid.Cell(toNode);
            if (!Movable(from) || !Movable(to) || Repel(*from->item, *to->item)) continue;
            const Trial trial(grid, fromNode, toNode);
            matched.clear();
            trial.MatchAt(fromNode, matched);
            trial.MatchAt(toNode, matched);
            const bool needsNoMatch =
                Combine(*from->item, *to->item) || (free && SwapFreely(*from->item, *to->item));
            if (matched.empty() && !needsNoMatch) continue;
            Cells cells = grid.CellsOf(matched);
            swaps.push_back({from, to, cells});
            swaps.push_back({to, from, std::move(cells)});
        }
    }
    return swaps;
}

Cells MatchesOf(Grid& grid, const Ref<Square>& cell) {
    const int node = grid.NodeOf(cell);
    Nodes matched;
    Trial(grid, node, node).MatchAt(node, matched);
    return grid.CellsOf(matched);
}

}  // namespace

std::vector<Swap> LegalSwaps(const FieldBoard& board) {
    return FindSwaps(board, /*free=*/false);
}

std::vector<Swap> FreeSwaps(const FieldBoard& board) {
    return FindSwaps(board, /*free=*/true);
}

struct StillBoardMatches::Read {
    Grid grid;
};

StillBoardMatches::StillBoardMatches(const FieldBoard& board) : read(new Read{Grid(&board)}) {}

StillBoardMatches::~StillBoardMatches() = default;

Cells StillBoardMatches::At(const Ref<Square>& cell) {
    return MatchesOf(read->grid, cell);
}

Cells MatchAt(Ref<Square> cell) {
    Grid grid(cell->field.Get());
    return MatchesOf(grid, cell);
}

}  // namespace qb::playtest
