/*
 * Carries a component through its life: creation, enabling, disabling and the tasks it owns.
 * Changes of activity meet in Refresh, which compares the wanted state with the running flag and
 * makes only the callbacks that the difference calls for. Removal is only queued here, and the
 * scene ends the component later.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace qb {
namespace {

Routine DelayedCall(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

std::string Component::DebugName() const {
    return fmt::format("{} on \"{}\"", Tracked::DebugName(), object->Path());
}

void Component::SetEnabled(bool value) {
    // Before creation only the flag changes; Refresh reads it once the object is active.
    if (std::exchange(enabled, value) != value && created) Refresh();
}

void Component::Remove() {
    if (!std::exchange(removalPending, true)) Scene::Current().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (object->Active()) return Engine::Current().scheduler.Start(*this, std::move(routine), true);
    LogError("{}: a routine cannot start on an inactive object", DebugName());
    return {};
}

void Component::StopAllRoutines() {
    StopTasks(false);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return Engine::Current().scheduler.Start(*this, DelayedCall(seconds, std::move(call)), false);
}

void Component::Refresh() {
    if (!created && !destroyed && object->Active()) {
        created = true;
        Guarded(this, "OnCreate", [this] { OnCreate(); });
    }
    const bool shouldRun = created && !destroyed && ActiveAndEnabled();
    // Stored ahead of the callbacks, so that a SetEnabled(false) inside OnEnable re-enters with
    // the true state and runs OnDisable at once.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        // An unstarted one joins the update lists only in RunFirstFrames, so no update precedes
        // its OnFirstFrame.
        if (started) {
            Scene::Current().Relist(*this);
        } else {
            Scene::Current().awaitingFirstFrame.emplace_back(this);
        }
        Guarded(this, "OnEnable", [this] { OnEnable(); });
        // It may have switched itself off on the way, and gone on to listen.
        if (!running) enabledScope.reset();
    } else {
        enabledScope.reset();
        Guarded(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::StopTasks(bool delayedCallsToo) {
    for (const Ref<Task>& task : tasks) {
        if (task && (delayedCallsToo || task->endsWhenInactive)) RoutineHandle(task).Stop();
    }
}

const Tracked& Component::EnabledScope() {
    if (!enabledScope) enabledScope = std::make_unique<Tracked>();
    return *enabledScope;
}

}  // namespace qb
