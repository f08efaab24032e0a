#include "engine/animation/curve.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/fall.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr float kShortestAudibleDrop = 0.5f;
// Lets the pieces around land too, so that a match is found whole.
constexpr float kMatchCheckDelay = 0.2f;

constexpr float kNudgeSeconds = 0.5f;
constexpr float kNudgeDistance = 0.1f;
constexpr float kNudgeUnderWay = kNudgeSeconds / 10;

}  // namespace

void Item::CheckSquareBelow() {
    // A piece on its way out acts from the cell where it was hit.
    if (IsAtRest()) square->CheckFallOut();
    if (IsAtRest()) CheckNearEmptySquares();
}

void Item::ReplaceCurrentSquareToFalling(Ref<Square> newSquare) {
    MoveToSquare(newSquare);
    StartFalling();
}

void Item::MoveToSquare(Ref<Square> newSquare) {
    needFall = true;
    previousSquare = std::exchange(square, newSquare);
    square->SetItem(this);
    previousSquare->SetItem({});
}

std::vector<Waypoint> Item::GenerateWaypoints(Ref<Square> targetSquare) const {
    std::vector<Waypoint> path = FieldBoard::GetWaypoints(previousSquare, targetSquare);
    if (path.empty() && !targetSquare->isEnterPoint) {
        path = FieldBoard::GetWaypoints(targetSquare->enterSquare, targetSquare);
    }
    if (path.empty()) path.emplace_back(targetSquare->Object().Position(), nullptr);
    return path;
}

void Item::StartFalling() {
    StartFallingTo(GenerateWaypoints(square));
}

void Item::StartFallingTo(std::vector<Waypoint> waypoints) {
    if (falling || !needFall) return;
    settling.Stop();
    needFall = false;
    falling = true;
    fallRoutine = StartRoutine(FallingCor(std::move(waypoints)));
}

void Item::LeaveBoard() {
    fallRoutine.Stop();
    settling.Stop();
    falling = needFall = false;
    if (square && square->item == this) square->SetItem({});
    square = nullptr;
}

Routine Item::FallingCor(std::vector<Waypoint> waypoints) {
    LevelManager::THIS->FindMatches();

    Fall fall(*this, std::move(waypoints));
    while (!fall.Finished()) {
        co_await NextFrame();
        if (!LevelManager::THIS->StopFall()) fall.Advance(Time::Delta());
    }

    StopFallFinished();
    if (destroying || !square) co_return;

    PlayAnimation("stop");
    if (fall.LastSegmentLength() > kShortestAudibleDrop) SoundBase::PlayRandom(&SoundBase::drop);
    settling = StartRoutine(Settle());
}

void Item::StopFallFinished() {
    falling = false;
    Object().SetPosition(square->Object().Position(), kRestDepth);
    SetJustCreatedItem(false);
    // Another piece was put on the cell meanwhile.
    if (!destroying && square->item != this) DestroyBehaviour();
}

// The next fall ends this routine.
Routine Item::Settle() {
    co_await Seconds(LevelManager::THIS->waitAfterFall);
    CheckSquareBelow();
    if (falling) co_return;

    co_await Seconds(kMatchCheckDelay);
    // That neighbour will look for the match when it has landed itself.
    if (!IsSameColorFallingNear()) DestroyMatchesAround();
    OnStopFall();
}

bool Item::IsSameColorFallingNear() const {
    return std::ranges::any_of(square->GetAllNeghborsCross(), [&](const Ref<Square>& cell) {
        return cell->item && cell->item->falling && cell->item->color() == color();
    });
}

Routine Item::DirectionAnimation(std::function<void()> callback) {
    const Vec2 start = Object().Position();
    const Curve outAndBack({{0, 0}, {kNudgeSeconds / 2, kNudgeDistance}}, Curve::Wrap::PingPong);
    const double startTime = Time::Now();
    const auto isDisturbed = [&] {
        return !square || !IsAtRest() || destroyNext || LevelManager::THIS->DragBlocked();
    };

    while (Time::Since(startTime) < kNudgeSeconds && !isDisturbed()) {
        if (Time::Since(startTime) > kNudgeUnderWay) callback();
        Object().SetPosition(start + square->direction * outAndBack.Evaluate(Time::Since(startTime)));
        co_await NextFrame();
    }
    if (!falling) Object().SetPosition(start);
    callback();
}

}  // namespace qb
