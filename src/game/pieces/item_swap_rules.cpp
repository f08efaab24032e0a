/*
 * Decides whether two pieces may trade cells. CanSwitchWith makes the trade on the board, searches
 * for matches from both ends, undoes it, and passes the result to IsSwitchAccepted. That method
 * weighs the match against the kinds of the two pieces, and IsSwitchBonus tells it which pairs may
 * trade without a match.
 */
#include "game/board/square.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/combine.h"

namespace qb {

bool Item::ContainsBoth(const Item& partner, ItemsTypes type1, ItemsTypes type2) const {
    return (currentType == type1 && partner.currentType == type2) ||
           (currentType == type2 && partner.currentType == type1);
}

bool Item::NotContainsBoth(const Item& partner, ItemsTypes type1, ItemsTypes type2) const {
    return currentType != type1 && partner.currentType != type2;
}

bool Item::CanSwitchWith(Item& partner) {
    if (!square->CanGoOut() || !partner.square->CanGoOut()) return false;
    // Swaps both directions of the link, cell to piece and piece to cell, so the search sees a
    // consistent board. A second call restores the first state.
    const auto exchange = [&] {
        std::swap(square->item, partner.square->item);
        std::swap(square, partner.square);
    };
    exchange();
    const bool matched = !FindCombines().empty() || !partner.FindCombines().empty();
    exchange();
    return IsSwitchAccepted(partner, matched, false);
}

bool Item::IsSwitchAccepted(const Item& partner, bool matched, bool freeMove) const {
    using enum ItemsTypes;
    const bool multicolor = currentType == MULTICOLOR || partner.currentType == MULTICOLOR;
    if (!matched && !IsSwitchBonus(partner) && !freeMove && !multicolor) return false;
    if (ContainsBoth(partner, MULTICOLOR, INGREDIENT) || ContainsBoth(partner, MULTICOLOR, SPIRAL)) {
        return false;
    }
    // Two time bombs need a real match, even on a free move.
    if (ContainsBoth(partner, TimeBomb, TimeBomb) && !matched) return false;
    const bool hasBonus = IsBonus(currentType) || IsBonus(partner.currentType);
    // Reached without a match on a free move, for instance: a striped and a plain piece then trade
    // only if both are CombinableWithBonus.
    return matched || !hasBonus || (CombinableWithBonus && partner.CombinableWithBonus);
}

bool Item::IsSwitchBonus(const Item& partner) const {
    using enum ItemsTypes;
    if (currentType == MULTICOLOR || partner.currentType == MULTICOLOR) {
        return Combinable || partner.Combinable ||
               (currentType == MULTICOLOR && partner.currentType == MULTICOLOR);
    }
    // NONE is the lowest kind, so this rules out plain pieces on either side.
    return currentType > NONE && partner.currentType > NONE && currentType != INGREDIENT &&
           partner.currentType != INGREDIENT && Combinable && partner.Combinable;
}

}  // namespace qb
