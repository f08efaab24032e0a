#include "game/board/square.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/combine.h"

namespace qb {
namespace {

bool ContainsBoth(const Item& first, const Item& second, ItemsTypes type1, ItemsTypes type2) {
    return (first.currentType == type1 && second.currentType == type2) ||
           (first.currentType == type2 && second.currentType == type1);
}

}  // namespace

bool Item::CanSwitchWith(Item& partner) {
    if (!square->CanGoOut() || !partner.square->CanGoOut()) return false;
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
    if (ContainsBoth(*this, partner, MULTICOLOR, INGREDIENT) ||
        ContainsBoth(*this, partner, MULTICOLOR, SPIRAL)) {
        return false;
    }
    if (matched) return true;
    if (ContainsBoth(*this, partner, TimeBomb, TimeBomb)) return false;

    const bool hasBonus = IsBonus(currentType) || IsBonus(partner.currentType);
    if (hasBonus && !(CombinableWithBonus && partner.CombinableWithBonus)) return false;
    return freeMove || IsSwitchBonus(partner);
}

bool Item::IsSwitchBonus(const Item& partner) const {
    using enum ItemsTypes;
    if (currentType == MULTICOLOR || partner.currentType == MULTICOLOR) return true;
    const auto isSpecial = [](const Item& item) {
        return item.currentType != NONE && item.currentType != INGREDIENT && item.Combinable;
    };
    return isSpecial(*this) && isSpecial(partner);
}

}  // namespace qb
