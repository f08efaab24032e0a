#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/ref.h"

namespace qb {

class Component;
class Routine;
struct Task;

// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { Nothing, Frame, Time, Condition, FixedStep, EndOfFrame, Task };

    Kind kind = Kind::Nothing;
    double until = 0;
    bool (*keepWaiting)(void* context) = nullptr;
    void* context = nullptr;
    Ref<Task> task;
};

// One started routine, together with the routines that it has called into.
struct Task : Tracked {
    ~Task() override;

    std::coroutine_handle<> outermost, innermost;
    Ref<Component> owner;
    bool endsWhenInactive = true;
    bool ended = false;
    std::exception_ptr error;
    Wait wait;
    std::int64_t waitFrame = 0, waitPass = 0;
    bool waitsForAFrame = false;  // listed among those that a frame resumes
    // Rises in the order in which tasks are started.
    std::int64_t serial = 0;
};

// Tells the running scheduler what the task waits for now.
void NoteWait(Task& task, const Wait& wait);

// A started routine or delayed call. Awaiting it resumes in the frame in which it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Task> task) : task(task) {}

    bool Running() const { return task && !task->ended; }
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait AsWait() const { return {.kind = Wait::Kind::Task, .task = task}; }

private:
    Ref<Task> task;
};

// The return type of a routine. It does nothing until it is given to Component::StartRoutine or awaited by
// another routine, which runs it as part of itself. Take arguments by value, and never make a capturing
// lambda a routine. See waits.h for what can be awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Every suspension goes back to the scheduler's loop, which decides what runs next.
    struct Suspend : std::suspend_always {
        Task* task;
        Wait wait;
        void await_suspend(Handle) const { NoteWait(*task, wait); }
    };
    struct Call : std::suspend_always {
        Handle callee;
        void await_suspend(Handle caller) const;
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept {
            task->innermost = caller;
            return {};
        }
        void return_void() const {}
        void unhandled_exception() const { task->error = std::current_exception(); }

        Call await_transform(Routine&& callee) const { return {{}, callee.handle}; }
        Suspend await_transform(const Wait& wait) const { return {{}, task, wait}; }
        Suspend await_transform(const RoutineHandle& other) const { return {{}, task, other.AsWait()}; }

        // A custom wait is any object with `bool keepWaiting()`.
        template <class Custom>
        requires requires(Custom custom) { custom.keepWaiting(); }
        Suspend await_transform(Custom&& custom) const {
            const auto ask = [](void* context) -> bool {
                return static_cast<std::remove_reference_t<Custom>*>(context)->keepWaiting();
            };
            return {{}, task, {.kind = Wait::Kind::Condition, .keepWaiting = ask, .context = &custom}};
        }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace qb
