#include "playtest/swaps.h"

#include <span>

#include "game/pieces/item.h"

namespace qb::playtest {
namespace {

constexpr int kNoColor = -1;
constexpr size_t kShortestLine = 3;

// The board as it would be with the pieces of two cells exchanged.
class Trial {
public:
    Trial(Ref<Square> first, Ref<Square> second) : first(first), second(second) {}

    Cells MatchAt(Ref<Square> cell) const {
        Cells matched;
        if (ColorAt(cell) == kNoColor) return matched;
        AddLine(cell, kRight, matched);
        AddLine(cell, kUp, matched);
        for (Vec2 across : {kLeft, kRight}) {
            for (Vec2 along : {kUp, kDown}) AddBlock(cell, across, along, matched);
        }
        return matched;
    }

private:
    int ColorAt(Ref<Square> cell) const {
        const Item* piece = (cell == first ? second : cell == second ? first : cell)->item.Get();
        if (!piece || !piece->Combinable) return kNoColor;
        const bool colorless =
            piece->currentType == ItemsTypes::MULTICOLOR || piece->currentType == ItemsTypes::INGREDIENT;
        return colorless ? kNoColor : piece->color();
    }

    // The neighbour on that side, when it has the cell's colour.
    Ref<Square> Alike(Ref<Square> cell, Vec2 side) const {
        const Ref<Square> next = cell ? cell->GetNeighbor(side) : nullptr;
        return next && ColorAt(next) == ColorAt(cell) ? next : nullptr;
    }

    static void Add(std::span<const Ref<Square>> cells, Cells& matched) {
        for (const Ref<Square>& cell : cells) {
            if (std::ranges::count(matched, cell) == 0) matched.push_back(cell);
        }
    }

    void AddLine(Ref<Square> cell, Vec2 axis, Cells& matched) const {
        if (!Alike(cell, axis) && !Alike(cell, -axis)) return;
        Cells line{cell};
        for (Vec2 side : {axis, -axis}) {
            for (Ref<Square> next = Alike(cell, side); next; next = Alike(next, side)) line.push_back(next);
        }
        if (line.size() >= kShortestLine) Add(line, matched);
    }

    void AddBlock(Ref<Square> cell, Vec2 across, Vec2 along, Cells& matched) const {
        const Ref<Square> beside = Alike(cell, across), above = Alike(cell, along);
        const Ref<Square> opposite = Alike(beside, along);
        if (opposite && Alike(above, across)) Add(std::array{cell, beside, above, opposite}, matched);
    }

    Ref<Square> first, second;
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
    for (const Ref<Square>& from : board.GetSquares()) {
        for (Vec2 side : {kRight, kDown}) {
            const Ref<Square> to = from->GetNeighbor(side);
            if (!Movable(from) || !Movable(to) || Repel(*from->item, *to->item)) continue;
            const Trial trial(from, to);
            Cells matched = trial.MatchAt(from);
            std::ranges::copy(trial.MatchAt(to), std::back_inserter(matched));
            const bool needsNoMatch =
                Combine(*from->item, *to->item) || (free && SwapFreely(*from->item, *to->item));
            if (matched.empty() && !needsNoMatch) continue;
            swaps.push_back({from, to, matched});
            swaps.push_back({to, from, matched});
        }
    }
    return swaps;
}

}  // namespace

std::vector<Swap> LegalSwaps(const FieldBoard& board) {
    return FindSwaps(board, /*free=*/false);
}

std::vector<Swap> FreeSwaps(const FieldBoard& board) {
    return FindSwaps(board, /*free=*/true);
}

Cells MatchAt(Ref<Square> cell) {
    return Trial(cell, cell).MatchAt(cell);
}

}  // namespace qb::playtest
