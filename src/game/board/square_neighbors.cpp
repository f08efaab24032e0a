/*
 * Answers what lies around a cell: its neighbours, the sides walled off, the cells that fall side
 * by side as a group, and the connected pieces of one colour. The searches step from cell to cell
 * through GetNeighbor, which can refuse a side listed in directionRestriction.
 * SetSquareRestriction writes that list on both cells of an edge, so walls have to be in place
 * before a search is to respect them.
 */
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// False for a missing cell and for an empty one, so a neighbour can be passed in unchecked.
bool HoldsColor(const Ref<Square>& square, int color) {
    return square && square->item && square->item->color() == color;
}

// Multicolour pieces and ingredients are ruled out by kind, whatever colour value they carry. A
// piece that is falling or being destroyed is about to leave its cell, so it cannot hold a group
// together.
bool CanJoinGroup(const Item& item) {
    const bool colorless =
        item.currentType == ItemsTypes::MULTICOLOR || item.currentType == ItemsTypes::INGREDIENT;
    return item.Combinable && !colorless && !item.destroying && !item.falling;
}

}  // namespace

Ref<Square> Square::GetNeighbor(Vec2 side, bool considerRestrictions, bool safe) const {
    if (considerRestrictions && IsDirectionRestricted(side)) return {};
    // Rows count downwards while a side's y points up, hence the minus: from row 4, a side with y
    // = 1 leads to row 3.
    return field->GetSquare(col + static_cast<int>(side.x), row - static_cast<int>(side.y), safe);
}

Ref<Square> Square::GetNeighborBottom(bool considerRestrictions, bool safe) const {
    return GetNeighbor(kDown, considerRestrictions, safe);
}

Ref<Square> Square::GetNeighborTop(bool considerRestrictions, bool safe) const {
    return GetNeighbor(kUp, considerRestrictions, safe);
}

Ref<Square> Square::GetNeighborLeft(bool considerRestrictions, bool safe) const {
    return GetNeighbor(kLeft, considerRestrictions, safe);
}

Ref<Square> Square::GetNeighborRight(bool considerRestrictions, bool safe) const {
    return GetNeighbor(kRight, considerRestrictions, safe);
}

Square::Squares Square::GetAllNeghborsCross() const {
    Squares neighbors;
    neighbors.reserve(kSides.size());
    for (const Vec2 side : kSides) {
        const Ref<Square> neighbor = GetNeighbor(side);
        if (neighbor && !neighbor->IsNone()) neighbors.push_back(neighbor);
    }
    return neighbors;
}

// Drops missing cells only; unlike the cross search above, it keeps cells of type NONE.
Square::Squares Square::GetVerticalNeghbors() const {
    Squares neighbors{GetNeighborBottom(), GetNeighborTop()};
    std::erase(neighbors, nullptr);
    return neighbors;
}

bool Square::IsDirectionRestricted(Vec2 dir) const {
    return std::ranges::find(directionRestriction, dir) != directionRestriction.end();
}

void Square::SetSquareRestriction(Vec2 dir, bool neibhour) {
    directionRestriction.push_back(dir);
    if (neibhour) return;
    // The neighbour is looked up without restrictions, because the entry just added would hide it.
    // The flag passed on as true stops the other cell from calling back here.
    if (const Ref<Square> other = GetNeighbor(dir, false)) other->SetSquareRestriction(-dir, true);
}

// A flood fill over cells that share a direction. The outermost call may come without a group; the
// recursion passes its own on, always with forPair set. That keeps the neighbours across the flow:
// a cell falling down keeps those in its own row, one falling sideways those in its own column.
std::vector<Square::Squares>& Square::GetGroupsSquare(std::vector<Squares>& groups, Squares* group,
                                                      bool forPair) {
    Squares candidates = GetAllNeghborsCross();
    std::erase_if(candidates, [&](const Ref<Square>& other) {
        if (other->direction != direction) return true;
        return forPair && (direction.y == 0 ? other->col != col : other->row != row);
    });
    const auto contains = [](const Squares& list, const Ref<Square>& square) {
        return std::ranges::find(list, square) != list.end();
    };
    if (!group) {
        for (const Ref<Square>& candidate : candidates) {
            const auto found =
                std::ranges::find_if(groups, [&](const Squares& list) { return contains(list, candidate); });
            group = found == groups.end() ? nullptr : &*found;
        }
        // Adding to groups may move its elements, but the pointer holds for the whole recursion,
        // since the inner calls get a group and add none.
        if (!group) group = &groups.emplace_back();
    }
    if (!contains(*group, this)) group->push_back(this);
    // Leaving out cells already in the group is what ends the recursion.
    std::erase_if(candidates, [&](const Ref<Square>& candidate) { return contains(*group, candidate); });
    for (const Ref<Square>& candidate : candidates) candidate->GetGroupsSquare(groups, group, true);
    return groups;
}

int Square::GetMatchColorAround(int color) const {
    int count = 0;
    for (const Vec2 side : {kDown, kUp, kRight, kLeft}) {
        const Ref<Square> near = GetNeighbor(side);
        if (HoldsColor(near, color)) count = 1;
        if (near && HoldsColor(near->GetNeighbor(side), color)) ++count;
    }
    return count;
}

std::vector<Ref<Item>> Square::FindMatchesAround(FindSeparating, int matches) const {
    std::vector<Ref<Item>> found;
    if (!item || !item->Combinable) return found;
    FindMoreMatches(item->color(), found);
    for (const Ref<Item>& piece : found) {
        std::vector<Ref<Item>>& counted = field->countedSquares;
        // Pieces are recorded here before the size is tested: with matches at 3, a pair is still
        // added to countedSquares although the caller gets an empty list.
        if (std::ranges::find(counted, piece) == counted.end()) counted.push_back(piece);
    }
    if (std::ssize(found) < matches) found.clear();
    return found;
}

// Spreads through touching pieces of the colour, round corners too, so three in an L count as
// three. The piece is listed before its neighbours are asked; otherwise two of them would call
// each other without end.
void Square::FindMoreMatches(int color, std::vector<Ref<Item>>& found) const {
    if (!item || item->color() != color || !CanJoinGroup(*item)) return;
    if (LevelManager::THIS->onlyFalling && !item->JustCreatedItem()) return;
    if (std::ranges::find(found, item) != found.end()) return;
    found.push_back(item);
    for (const Vec2 side : {kUp, kDown, kLeft, kRight}) {
        if (const Ref<Square> neighbor = GetNeighbor(side)) neighbor->FindMoreMatches(color, found);
    }
}

}  // namespace qb
