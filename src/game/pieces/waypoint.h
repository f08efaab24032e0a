#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace qb {

class Square;

// One point of a falling path.
struct Waypoint {
    Waypoint(Vec2 destPosition, Ref<Square> square);
    // The centre of that cell.
    explicit Waypoint(Ref<Square> square);

    Vec2 destPosition;
    Ref<Square> square;  // may be empty
    bool instant;        // the cell is the exit of a teleport
};

}  // namespace qb
