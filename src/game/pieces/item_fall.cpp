/*
 * Moves a piece from cell to cell and brings it to rest. The starting methods hand a list of
 * waypoints to the FallingCor routine, which moves the piece, claims further cells on the way and,
 * after landing, looks for another fall and then for matches. needFall marks a fall that is due,
 * falling one that runs, and a nonzero fallingID keeps a second routine out, so a restart has to
 * set all three. The board is updated ahead of the picture: a piece holds its new cell before it
 * is drawn there.
 */
#include "engine/animation/curve.h"
#include "engine/physics/collider.h"
#include "game/board/field_board.h"
#include "game/board/targets/target.h"
#include "game/board/teleport_director.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

// Units per second for each unit of the falling curve.
constexpr int kSideFall = 6;
constexpr float kShortestSegment = 0.2f;
// Fractions of a segment.
constexpr float kClaimAt = 0.5f;
// The next segment starts from wherever the piece is at this point, and FallingCor sets the exact
// resting place after landing.
constexpr float kTurnAt = 0.9f;
// A teleport exit nearer than this is fallen to, not jumped to.
constexpr float kShortestJump = 2;
// The ray that looks for a piece ahead.
constexpr float kRayBehind = 0.5f;
// Counted from kRayBehind behind the piece, so the ray reaches 0.8 - 0.5 = 0.3 units past its
// position.
constexpr float kRayLength = 0.8f;
constexpr float kShortestAudibleDrop = 0.5f;
// Lets the pieces around land too, so that a match is found whole.
constexpr float kMatchCheckDelay = 0.2f;
constexpr float kSameDirection = 0.0001f;

constexpr float kNudgeSeconds = 0.5f;
constexpr float kNudgeDistance = 0.1f;
constexpr float kNudgeUnderWay = kNudgeSeconds / 10;

// A way of almost no length gives zero, since it has no direction to normalize.
Vec2 DirectionOf(Vec2 way) {
    return glm::length(way) < 0.00001f ? kZero : Normalized(way);
}

bool SameDirection(Vec2 first, Vec2 second) {
    return Distance(first, second) < kSameDirection;
}

}  // namespace

// Straight down goes first. The flags are read again afterwards, so a piece that CheckFallOut has
// set falling does not slide sideways as well. The piece must have a cell.
void Item::CheckSquareBelow() {
    if (!falling) square->CheckFallOut();
    if (!needFall && !falling) CheckNearEmptySquares();
}

// newSquare must not be the present cell, which is emptied after newSquare is filled.
// previousSquare has to be set before the path is made, because GenerateWaypoints starts from it.
void Item::ReplaceCurrentSquareToFalling(Ref<Square> newSquare) {
    newSquare->SetItem(this);
    square->SetItem({});
    needFall = true;
    previousSquare = std::exchange(square, newSquare);
    // A new plain piece gets only its cell and needFall here; its movement waits for a separate
    // call such as StartFalling.
    if (justCreatedItem && currentType == ItemsTypes::NONE) return;
    StartFallingTo(GenerateWaypoints(square));
}

// Tries the path from the previous cell, then the one from the target's enter cell, and at last
// the target's centre alone. The result is never empty, which FallingCor relies on when it reads
// the last waypoint.
std::vector<Waypoint> Item::GenerateWaypoints(Ref<Square> targetSquare) const {
    std::vector<Waypoint> path = FieldBoard::GetWaypoints(previousSquare, targetSquare);
    if (!path.empty()) return path;
    if (!targetSquare->isEnterPoint) {
        path = FieldBoard::GetWaypoints(targetSquare->enterSquare, targetSquare);
        if (!path.empty()) return path;
    }
    const Vec2 center = targetSquare->Object().Position();
    return {Waypoint(center, nullptr), Waypoint(center, nullptr)};
}

void Item::StartFalling() {
    StartFallingTo(GenerateWaypoints(square));
}

void Item::StartFallingTo(std::vector<Waypoint> waypoints) {
    if (falling || !needFall || fallingID != 0) return;
    falling = true;
    fallRoutine = StartRoutine(FallingCor(std::move(waypoints)));
}

void Item::StartFallingSides() {
    if (falling || !needFall || destroying || fallingID > 0) return;
    // The first waypoint is where the piece already stands, so FallingCor passes over it as
    // shorter than kShortestSegment and goes straight to the cell.
    const std::vector<Waypoint> waypoints{Waypoint(Object().Position(), nullptr),
                                          Waypoint(square->Object().Position(), nullptr)};
    falling = true;
    fallRoutine = StartRoutine(FallingCor(waypoints));
}

// The routine is stopped before the cell is dropped, since it reads square on every frame. The
// cell is emptied only if it still holds this piece, so that another piece put there stays.
void Item::LeaveBoard() {
    fallRoutine.Stop();
    falling = needFall = false;
    fallingID = 0;
    if (square && square->item == this) square->SetItem({});
    square = nullptr;
}

Routine Item::FallingCor(std::vector<Waypoint> waypoints) {
    if (fallingID > 0) co_return;
    ++fallingID;
    LevelManager& level = *LevelManager::THIS;
    level.FindMatches();
    needFall = false;
    falling = true;

    Vec2 destination = waypoints.back().destPosition;
    Vec2 startPosition = Object().Position();
    float distance = Distance(startPosition, waypoints.front().destPosition);
    double totalPause = 0;
    co_await WaitWhile([&] { return level.StopFall(); });
    // The clock starts after the wait, so time spent held does not count towards the speed.
    double globalStart = Time::Now();

    for (size_t index = 0; index < waypoints.size(); ++index) {
        // A copy, because claiming a cell below appends to waypoints and may move its storage. The
        // loop goes by index for the same reason, and the appended cells become further segments.
        const Waypoint waypoint = waypoints[index];
        destination = waypoint.destPosition;
        startPosition = Object().Position();
        distance = Distance(startPosition, destination);
        if (distance < kShortestSegment) continue;

        double segmentStart = Time::Now();
        float fracJourney = 0;
        if (waypoint.square && (waypoint.square->teleportDestination || waypoint.square->teleportOrigin) &&
            waypoint.square->teleport) {
            waypoint.square->teleport->StartTeleport(this);
        }
        while (fracJourney < kTurnAt) {
            if (level.StopFall()) {
                const double pauseStart = Time::Now();
                co_await WaitWhile([&] { return level.StopFall(); });
                totalPause += Time::Now() - pauseStart;
                segmentStart += totalPause;
                globalStart += totalPause;
            }

            // One frame of movement.
            const float speed = level.fallingCurve.Evaluate(static_cast<float>(Time::Now() - globalStart)) *
                                static_cast<float>(kSideFall);
            const Vec2 direction = DirectionOf(destination - startPosition);
            // Room for two hits: the ray starts behind the piece and may meet its own collider
            // first.
            CastHit hits[2];
            Ref<Item> ahead;
            for (const CastHit& hit : Physics::Raycast(Object().Position() - direction * kRayBehind,
                                                       direction, kRayLength, kLayer, hits)) {
                const Ref<Item> piece = hit.collider->GetComponent<Item>();
                if (piece && piece != this) {
                    ahead = piece;
                    break;
                }
            }
            const Vec2 towardsCell = DirectionOf(square->Object().Position() - startPosition);
            // Holds the piece back behind a falling one only while it moves along its cell's
            // direction; a slide at an angle to that is not held.
            if (ahead && ahead->falling && SameDirection(direction, towardsCell) &&
                SameDirection(towardsCell, square->direction) && ShouldSkipItem(*ahead)) {
                startPosition = Object().Position();
                // Restarting both clocks makes the falling curve begin anew once the way is clear.
                segmentStart = globalStart = Time::Now();
            } else {
                // With a curve value of 1 the speed is 6 units per second, so after 0.1 s a
                // segment of 1.2 units is half done.
                fracJourney =
                    distance > 0 ? static_cast<float>(Time::Now() - segmentStart) * speed / distance : 1;
                Object().SetPosition(startPosition + (destination - startPosition) * Clamp01(fracJourney),
                                     kRestDepth);
            }
            if (fracJourney < 1) co_await EndOfFrame();

            // The jump through a teleport.
            if (waypoint.instant &&
                Distance(Object().Position(), square->Object().Position()) > kShortestJump) {
                Object().SetPosition(destination + square->GetReverseDirection() * field->squareHeight,
                                     kRestDepth);
                // StartFallingTo refuses a piece that is falling, has no needFall or has a nonzero
                // fallingID, so all three are reset before the rest of the way starts as a new
                // routine.
                SetJustCreatedItem(true);
                falling = false;
                needFall = true;
                fallingID = 0;
                StartFallingTo({Waypoint(square)});
                co_return;
            }

            // Claims the next cell on the way.
            const Ref<Square> next = square->nextSquare;
            // From half way on, the piece gives up its cell and takes the next free one, so the
            // fall runs on without landing.
            if (fracJourney >= kClaimAt && next && !next->item && next->IsFree()) {
                SetJustCreatedItem(false);
                square->SetItem({});
                next->SetItem(this);
                square = next;
                waypoints.emplace_back(next);
                distance = Distance(startPosition, destination);
            }
        }
    }

    SetJustCreatedItem(false);
    if (previousSquare && previousSquare->item == this) previousSquare->SetItem({});
    destination = waypoints.empty() ? square->Object().Position() : waypoints.back().destPosition;
    PlayAnimation("stop");
    if (distance > kShortestAudibleDrop) SoundBase::PlayRandom(&SoundBase::drop);
    // Cleared before the landing checks, which could not start another fall otherwise.
    fallingID = 0;
    StopFallFinished();
    co_await WaitWhile([&] { return falling; });
    co_await Seconds(level.waitAfterFall);

    // The piece may have lost its cell during the pauses.
    if (square) CheckSquareBelow();
    Object().SetPosition(destination, kRestDepth);
    // A new fall has begun from here.
    if (needFall || falling) co_return;
    ResetAnimTransform();
    co_await Seconds(kMatchCheckDelay);

    // A neighbour of the same colour that is still falling makes this piece leave the match alone;
    // the neighbour looks for it on its own landing.
    if (square && !IsSameColorFallingNear()) DestroyMatchesAround();
    OnStopFall();
}

// "Farther" is along the fall, beyond this piece's own cell. Measured from where the piece is, the cell of a
// piece just behind it counts as farther once it has passed half way, and the two would wait for each other
// for good.
bool Item::ShouldSkipItem(const Item& ahead) const {
    if (!ahead.square || !square || ahead.square->direction != square->direction) return false;
    // With a direction of (0, -1) and this cell at y = 3, a cell at y = 2 gives 1 and this piece
    // waits, while one at y = 4 gives -1 and it does not.
    return glm::dot(ahead.square->Object().Position() - square->Object().Position(), square->direction) > 0;
}

void Item::StopFallFinished() {
    falling = false;
    // Another piece was put on the cell meanwhile.
    if (square && square->item != this) DestroyBehaviour();
}

bool Item::IsSameColorFallingNear() const {
    return std::ranges::any_of(square->GetAllNeghborsCross(), [&](const Ref<Square>& cell) {
        return cell->item && cell->item->falling && cell->item->color() == color();
    });
}

// From the cell's centre, where a resting piece belongs: a piece that has just landed may not be put there
// yet, and would be left off its cell by the nudge's return to its start.
Routine Item::DirectionAnimation(std::function<void()> callback) {
    const Vec2 start = square ? square->Object().Position() : Object().Position();
    const Vec2 direction = square ? square->direction : kZero;
    // Each curve runs out for 0.25 s and back for 0.25 s, at most 0.1 units from the start along
    // the cell's direction.
    const Curve curveX({{0, start.x}, {kNudgeSeconds / 2, start.x + kNudgeDistance * direction.x}},
                       Curve::Wrap::PingPong);
    const Curve curveY({{0, start.y}, {kNudgeSeconds / 2, start.y + kNudgeDistance * direction.y}},
                       Curve::Wrap::PingPong);
    float elapsed = 0;
    while (elapsed < kNudgeSeconds) {
        co_await FixedStep();
        if (!square || falling || needFall || destroying || destroyNext ||
            LevelManager::THIS->DragBlocked()) {
            Object().SetPosition(start, kRestDepth);
            callback();
            co_return;
        }
        // Called on every step after the first 0.05 s, and once more on an interruption, so the
        // callback must bear repeated calls.
        if (elapsed > kNudgeUnderWay) callback();
        elapsed += Time::Delta();
        Object().SetPosition({curveX.Evaluate(elapsed), curveY.Evaluate(elapsed)}, kRestDepth);
    }
}

}  // namespace qb
