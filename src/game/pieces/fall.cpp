/*
 * Moves one piece along its waypoints, a time step at a call. BeginSegment picks the next waypoint
 * and measures the way to it; Advance moves the piece, claims the cell beyond from half way on,
 * and switches to the next segment near the end. Claiming adds a waypoint, so the fall lasts as
 * long as free cells follow. Advance must not be called once Finished is true, since it reads the
 * current waypoint.
 */
#include "game/pieces/fall.h"

#include "engine/physics/collider.h"
#include "game/board/field_board.h"
#include "game/board/teleport_director.h"
#include "game/board/teleport_sink.h"
#include "game/flow/level_manager.h"

namespace qb {
namespace {

// Units per second for each unit of the falling curve.
constexpr float kSpeedFactor = 6;
constexpr float kShortestSegment = 0.2f;
// Fractions of a segment.
constexpr float kClaimAt = 0.5f;
constexpr float kTurnAt = 0.9f;
// An exit nearer than this is slid to.
constexpr float kShortestJump = 2;
// The ray that looks for a piece ahead.
constexpr float kRayBehind = 0.5f;
constexpr float kRayLength = 0.8f;

// Compares unit vectors, so `direction` has to have length 1; the length of `way` does not matter.
bool PointsAlong(Vec2 way, Vec2 direction) {
    constexpr float kTolerance = 0.01f;
    return Distance(Normalized(way), direction) < kTolerance;
}

}  // namespace

Item::Fall::Fall(Item& item, std::vector<Waypoint> waypoints) : item(item), waypoints(std::move(waypoints)) {
    BeginSegment();
}

void Item::Fall::Advance(float seconds) {
    if (IsHeldUp()) {
        // The speed starts again from the beginning of the falling curve once the way is clear.
        secondsInMotion = 0;
        return;
    }
    secondsInMotion += seconds;

    // What is left of the step at a waypoint carries over, so that the motion has no hitch there.
    float step = Speed() * seconds;
    while (!Finished()) {
        const Vec2 from = item.Object().Position(), destination = waypoints[current].destPosition;
        const Vec2 reached = MoveTowards(from, destination, step);
        item.Object().SetPosition(reached);
        // With a step of 0.3 and 0.1 left to the waypoint, 0.2 goes into the next segment.
        step = std::max(step - Distance(from, reached), 0.f);

        const float fracJourney = 1 - Distance(reached, destination) / segmentLength;
        // Claiming comes before the move to the next waypoint: the added one keeps Finished false,
        // so the piece passes its old end without stopping.
        if (fracJourney >= kClaimAt) ClaimNextSquare();
        if (fracJourney < kTurnAt) return;
        item.SetJustCreatedItem(false);
        ++current;
        BeginSegment();
    }
}

float Item::Fall::Speed() const {
    return LevelManager::THIS->fallingCurve.Evaluate(secondsInMotion) * kSpeedFactor;
}

void Item::Fall::BeginSegment() {
    const auto distanceLeft = [&] {
        return Distance(item.Object().Position(), waypoints[current].destPosition);
    };
    while (!Finished() && distanceLeft() < kShortestSegment) ++current;
    if (Finished()) return;

    const Waypoint& waypoint = waypoints[current];
    if (waypoint.square && waypoint.square->teleport) waypoint.square->teleport->StartTeleport(&item);
    if (waypoint.instant && distanceLeft() > kShortestJump) JumpThroughTeleport(waypoint);
    segmentLength = distanceLeft();
}

void Item::Fall::JumpThroughTeleport(const Waypoint& exit) {
    const Square& entrance = *exit.square->teleportOrigin;
    // The sink is given the speed of the fall so far, so this has to come before secondsInMotion
    // is reset.
    entrance.teleport->GetComponent<TeleportSink>()->Swallow(item, entrance, Speed());
    // The piece comes out one cell height before the exit and slides into it as a normal segment.
    item.Object().SetPosition(exit.destPosition +
                              exit.square->GetReverseDirection() * item.field->squareHeight);
    item.SetJustCreatedItem(true);
    secondsInMotion = 0;
}

void Item::Fall::ClaimNextSquare() {
    const Ref<Square> left = item.square, next = left->nextSquare;
    // The last test keeps a piece from emptying a cell that another one holds by now.
    if (!next || next->item || !next->IsFree() || !left->CanGoOut() || left->item != &item) return;
    item.square = next;
    next->SetItem(&item);
    left->SetItem({});
    waypoints.emplace_back(next);
}

bool Item::Fall::IsHeldUp() const {
    const Vec2 position = item.Object().Position(), direction = item.square->direction;
    if (!PointsAlong(waypoints[current].destPosition - position, direction)) return false;
    if (!PointsAlong(item.square->Object().Position() - position, direction)) return false;

    CastHit hits[3];  // itself, and a piece on either side
    // The ray starts 0.5 behind the piece and is 0.8 long, so it reaches 0.3 ahead of the piece's
    // position.
    const Vec2 rayStart = position - direction * kRayBehind;
    for (const CastHit& hit : Physics::Raycast(rayStart, direction, kRayLength, kLayer, hits)) {
        const Ref<Item> ahead = hit.collider->GetComponent<Item>();
        if (ahead->falling && ShouldSkipItem(*ahead)) return true;
    }
    return false;
}

// Only a piece bound farther down counts, so that two pieces can never wait for each other.
bool Item::Fall::ShouldSkipItem(const Item& ahead) const {
    const Vec2 direction = item.square->direction;
    // For the piece itself this is zero, so its own hit by the ray does not hold it up.
    const Vec2 towardsItsCell = ahead.square->Object().Position() - item.square->Object().Position();
    return ahead.square->direction == direction && glm::dot(towardsItsCell, direction) > kShortestSegment;
}

}  // namespace qb
