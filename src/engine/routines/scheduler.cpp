#include "engine/routines/scheduler.h"

#include <limits>

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace qb {
namespace {

bool IsFrameWait(Wait::Kind kind) {
    return kind == Wait::Kind::Frame || kind == Wait::Kind::Time || kind == Wait::Kind::Condition;
}

bool IsOver(const Wait& wait) {
    switch (wait.kind) {
        case Wait::Kind::Nothing: return true;
        case Wait::Kind::Condition: return !wait.keepWaiting(wait.context);
        case Wait::Kind::Task: return !RoutineHandle(wait.task).Running();
        default: return false;
    }
}

}  // namespace

Task::~Task() {
    if (outermost) outermost.destroy();
}

void RoutineHandle::Stop() const {
    if (Running()) Engine::Current().scheduler.Stop(*task);
}

void Routine::Call::await_suspend(Handle caller) const {
    Task* task = caller.promise().task;
    callee.promise().task = task;
    callee.promise().caller = caller;
    task->innermost = callee;
}

void NoteWait(Task& task, const Wait& wait) {
    task.wait = wait;
    Scheduler& scheduler = Engine::Current().scheduler;
    if (wait.kind == Wait::Kind::FixedStep) scheduler.waitingForFixedStep.push_back({task.serial, &task});
    if (wait.kind == Wait::Kind::EndOfFrame) scheduler.waitingForEndOfFrame.push_back({task.serial, &task});
    if (task.waitsForAFrame || IsFrameWait(wait.kind)) scheduler.NoteFrameWait(task, wait);
}

void Scheduler::NoteFrameWait(Task& task, const Wait& wait) {
    // Any other wait leaves its entry to be dropped by the next frame.
    const double until =
        wait.kind == Wait::Kind::Time ? wait.until : -std::numeric_limits<double>::infinity();
    if (std::exchange(task.waitsForAFrame, true)) {
        // Mostly the one that the frame is resuming.
        if (inFramePass && resuming < frameWaiters.size() && frameWaiters[resuming].serial == task.serial) {
            frameWaiters[resuming].until = until;
            return;
        }
        const auto listed = std::ranges::lower_bound(frameWaiters, task.serial, {}, &FrameWaiter::serial);
        if (listed != frameWaiters.end() && listed->serial == task.serial) {
            listed->until = until;
            return;
        }
        for (FrameWaiter& waiter : newFrameWaiters) {
            if (waiter.serial == task.serial) waiter.until = until;
        }
        return;
    }
    if (inFramePass) return newFrameWaiters.push_back({task.serial, &task, until});
    const auto place = std::ranges::upper_bound(frameWaiters, task.serial, {}, &FrameWaiter::serial);
    frameWaiters.insert(place, {task.serial, &task, until});
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool endsWhenInactive) {
    Task& task = *tasks.emplace_back(std::make_unique<Task>());
    task.serial = ++lastSerial;
    routine.handle.promise().task = &task;
    task.outermost = task.innermost = std::exchange(routine.handle, nullptr);
    task.owner = &owner;
    task.endsWhenInactive = endsWhenInactive;
    std::erase_if(owner.tasks, [](const Ref<Task>& earlier) { return !earlier; });
    owner.tasks.emplace_back(&task);
    Advance(task);
    return RoutineHandle(&task);
}

void Scheduler::Stop(Task& task) {
    task.ended = anyEnded = joinersMayResume = true;
}

void Scheduler::Run(Pass pass) {
    ++passNumber;
    if (pass == Pass::FixedStep) {
        RunWaiting(pass, waitingForFixedStep);
    } else if (pass == Pass::EndOfFrame) {
        RunWaiting(pass, waitingForEndOfFrame);
    } else {
        RunFrameWaiters();
    }
    ResumeJoiners();
}

// The same tasks in the same order as a walk of all of them: only a task that is resumed changes what it
// waits for, and one started in this pass is not due in it.
void Scheduler::RunFrameWaiters() {
    inFramePass = true;
    const double now = Time::Now() + kTimeTolerance;
    bool anyDropped = false;
    for (size_t i = 0, count = frameWaiters.size(); i < count; ++i) {
        FrameWaiter& waiter = frameWaiters[i];
        if (now < waiter.until) continue;
        Task* task = waiter.task.Get();
        if (task && IsDue(*task, Pass::Frame)) {
            if (task->wait.kind != Wait::Kind::Condition) task->wait.kind = Wait::Kind::Nothing;
            resuming = i;
            Advance(*task);
        }
        if (task && !task->ended && IsFrameWait(task->wait.kind)) continue;
        if (task) task->waitsForAFrame = false;
        waiter.task = nullptr;
        anyDropped = true;
    }
    inFramePass = false;
    if (anyDropped) std::erase_if(frameWaiters, [](const FrameWaiter& waiter) { return !waiter.task; });
    for (const FrameWaiter& waiter : newFrameWaiters) {
        const auto place = std::ranges::upper_bound(frameWaiters, waiter.serial, {}, &FrameWaiter::serial);
        frameWaiters.insert(place, waiter);
    }
    newFrameWaiters.clear();
}

// Only a task that is resumed changes what it waits for, so those due in this pass are known as it begins;
// they go in the order in which they were started, as in a walk of all of them.
void Scheduler::RunWaiting(Pass pass, std::vector<Waiting>& waiting) {
    std::swap(duePass, waiting);
    waiting.clear();
    // Mostly in order already: they wait again in the order in which they were resumed.
    if (!std::ranges::is_sorted(duePass, {}, &Waiting::serial))
        std::ranges::sort(duePass, {}, &Waiting::serial);
    for (size_t i = 0; i < duePass.size(); ++i) {
        if (i > 0 && duePass[i].serial == duePass[i - 1].serial) continue;
        Task* task = duePass[i].task.Get();
        if (!task || !IsDue(*task, pass)) continue;
        task->wait.kind = Wait::Kind::Nothing;
        Advance(*task);
    }
    duePass.clear();
}

void Scheduler::Sweep() {
    if (!std::exchange(anyEnded, false)) return;
    // Their locals are destroyed only once the list is whole again, since a destructor may start a routine.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : tasks) {
        if (task->ended) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

bool Scheduler::IsDue(const Task& task, Pass pass) const {
    if (task.ended || task.waitPass == passNumber) return false;
    const bool inLaterFrame = pass == Pass::Frame && task.waitFrame < Time::Frame();
    switch (task.wait.kind) {
        case Wait::Kind::Frame:
        case Wait::Kind::Condition: return inLaterFrame;
        case Wait::Kind::Time: return inLaterFrame && Time::Now() + kTimeTolerance >= task.wait.until;
        case Wait::Kind::FixedStep: return pass == Pass::FixedStep;
        case Wait::Kind::EndOfFrame: return pass == Pass::EndOfFrame;
        default: return false;
    }
}

void Scheduler::Advance(Task& task) {
    // Destruction stops its routines, but another's OnDestroy can still start one on it afterwards.
    if (!task.owner) return Stop(task);
    try {
        while (!task.ended && IsOver(task.wait)) {
            task.wait.kind = Wait::Kind::Nothing;
            task.innermost.resume();
            if (task.error) std::rethrow_exception(task.error);
            if (!task.innermost) Stop(task);
        }
    } catch (const std::exception& error) {
        LogFailure(task.owner.Get(), "a routine", error);
        Stop(task);
    }
    task.waitFrame = Time::Frame();
    task.waitPass = passNumber;
}

void Scheduler::ResumeJoiners() {
    while (std::exchange(joinersMayResume, false)) {
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (!tasks[i]->ended && tasks[i]->wait.kind == Wait::Kind::Task) Advance(*tasks[i]);
        }
    }
}

}  // namespace qb
