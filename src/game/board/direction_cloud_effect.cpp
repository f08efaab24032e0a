#include "game/board/direction_cloud_effect.h"

#include "game/board/square.h"

namespace qb {
namespace {

using Group = Square::Squares;

using Groups = std::vector<Group>;

bool Contains(const Group& group, const Ref<Square>& square) {
    return std::ranges::find(group, square) != group.end();
}

// The neighbours that fall the same way; `forPair` keeps those that lie across the flow.
Group Candidates(const Square& square, bool forPair) {
    Group candidates = square.GetAllNeghborsCross();
    std::erase_if(candidates, [&](const Ref<Square>& other) {
        const bool across = square.direction.y == 0 ? other->col == square.col : other->row == square.row;
        return other->direction != square.direction || (forPair && !across);
    });
    return candidates;
}

void Grow(Group& group, const Ref<Square>& square, bool forPair) {
    if (!Contains(group, square)) group.push_back(square);
    for (const Ref<Square>& other : Candidates(*square, forPair)) {
        if (!Contains(group, other)) Grow(group, other, true);
    }
}

// The cell joins the group of its last candidate, or starts a new one.
void GetGroupsSquare(Groups& groups, const Ref<Square>& square, bool forPair) {
    const Group candidates = Candidates(*square, forPair);
    const auto joined = std::ranges::find_if(groups, [&](const Group& group) {
        return !candidates.empty() && Contains(group, candidates.back());
    });
    Grow(joined == groups.end() ? groups.emplace_back() : *joined, square, forPair);
}

void Assign(const Groups& groups, int leastSize) {
    for (const Group& group : groups) {
        if (std::ssize(group) < leastSize) continue;
        const auto shared = std::make_shared<const Group>(group);
        for (const Ref<Square>& square : group) square->squaresGroup = shared;
    }
}

}  // namespace

void DirectionCloudEffect::SetGroupSquares(const std::vector<Ref<Square>>& squaresArray, int enterPoints) {
    Groups lines;
    for (const Ref<Square>& square : squaresArray) GetGroupsSquare(lines, square, true);
    Assign(lines, enterPoints);

    Groups patches;
    for (const Ref<Square>& square : squaresArray) {
        if (!square->squaresGroup) GetGroupsSquare(patches, square, false);
    }
    Assign(patches, 0);
}

}  // namespace qb
