/*
 * Moves the character between two nodes over a fixed time, then calls the caller's action. Move
 * puts it at the start and launches Walk, which shifts it once a frame and keeps the animator's
 * flag in step.
 */
#include "game/screens/map/waypoints_mover.h"

#include "engine/animation/animator.h"
#include "engine/resources/fields.h"

namespace qb {
namespace {

constexpr float kWalkSeconds = 1;

}  // namespace

void WaypointsMover::Describe(Fields& fields) {
    fields("animator", animator);
}

void WaypointsMover::Move(const SceneObject& from, const SceneObject& to,
                          std::function<void()> finishedAction) {
    finished = std::move(finishedAction);
    Object().SetPosition(from.Position(), from.Depth());
    StartRoutine(Walk(from.Position(), to.Position()));
}

Routine WaypointsMover::Walk(Vec2 from, Vec2 to) {
    const double start = Time::Now();
    float walked = 0;
    while (Time::Since(start) < kWalkSeconds) {
        ShowWalking(true);
        // The share of time walked is the share of the way: after half a second it is halfway,
        // near or far.
        Object().SetPosition(Lerp(from, to, walked / kWalkSeconds), 0);
        walked += Time::Delta();
        co_await EndOfFrame();
    }
    // Cleared before the action runs; afterwards it would switch off the animation of a walk which
    // that action had started.
    ShowWalking(false);
    // A copy, since the action may start another walk.
    if (const std::function<void()> action = finished) action();
}

void WaypointsMover::OnDisable() {
    ShowWalking(false);
}

void WaypointsMover::ShowWalking(bool walking) {
    if (animator) animator->SetBool("walking", walking);
}

}  // namespace qb
