/*
 * Builds the stops of a falling path; a stop without a square is never instant.
 */
#include "game/pieces/waypoint.h"

#include "game/board/square.h"

namespace qb {

Waypoint::Waypoint(Vec2 destPosition, Ref<Square> square)
    : destPosition(destPosition), square(square), instant(square && square->teleportOrigin) {}

Waypoint::Waypoint(Ref<Square> square) : Waypoint(square->Object().Position(), square) {}

}  // namespace qb
