/*
 * Groups cells in two passes: long lines first, then patches for the cells that are still without
 * a group.
 */
#include "game/board/direction_cloud_effect.h"

#include "game/board/square.h"

namespace qb {
namespace {

using Groups = std::vector<Square::Squares>;

void Assign(const Groups& groups, int leastSize) {
    for (const Square::Squares& group : groups) {
        if (std::ssize(group) < leastSize) continue;
        // The whole group shares one list, so its cells hold the same pointer.
        const auto shared = std::make_shared<const Square::Squares>(group);
        for (const Ref<Square>& square : group) square->squaresGroup = shared;
    }
}

}  // namespace

void DirectionCloudEffect::SetGroupSquares(const std::vector<Ref<Square>>& squaresArray, int enterPoints) {
    Groups lines;
    for (const Ref<Square>& square : squaresArray) square->GetGroupsSquare(lines, nullptr, true);
    Assign(lines, enterPoints);

    Groups patches;
    for (const Ref<Square>& square : squaresArray) {
        if (!square->squaresGroup) square->GetGroupsSquare(patches, nullptr, false);
    }
    // A least size of 0 accepts even a patch of one cell.
    Assign(patches, 0);
}

}  // namespace qb
