#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace qb {

class Square;

// Groups a board's cells for the idle animation that shows which way they fall.
class DirectionCloudEffect {
public:
    // Sets each cell's `squaresGroup`: its line across the flow when that is at least `enterPoints` long,
    // otherwise a patch of such lines.
    static void SetGroupSquares(const std::vector<Ref<Square>>& squaresArray, int enterPoints);
};

}  // namespace qb
