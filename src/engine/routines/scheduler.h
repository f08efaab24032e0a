#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace qb {

// Resumes routines in the order in which they were started.
class Scheduler {
public:
    enum class Pass { FixedStep, Frame, EndOfFrame };

    // Runs the routine to its first wait.
    RoutineHandle Start(Component& owner, Routine routine, bool endsWhenInactive);
    void Stop(Task& task);

    void Run(Pass pass);
    // Frees the routines that have ended. Never called while one is running.
    void Sweep();

private:
    friend void NoteWait(Task& task, const Wait& wait);

    bool IsDue(const Task& task, Pass pass) const;
    void Advance(Task& task);
    void ResumeJoiners();
    struct Waiting {
        std::int64_t serial;
        Ref<Task> task;
    };
    void RunWaiting(Pass pass, std::vector<Waiting>& waiting);
    struct FrameWaiter {
        std::int64_t serial;
        Ref<Task> task;
        double until;  // of a wait on the time; lower than any time for the others
    };
    void NoteFrameWait(Task& task, const Wait& wait);
    void RunFrameWaiters();

    std::vector<std::unique_ptr<Task>> tasks;
    // Those that wait for a fixed step or the end of the frame, which only those passes resume; most wait
    // for neither, and these passes need not look at them.
    std::vector<Waiting> waitingForFixedStep, waitingForEndOfFrame, duePass;
    // Those that wait for a frame, a time or a condition, in start order; a frame passes over the times to
    // come without looking at their tasks. Those that begin to wait during that pass join after it.
    std::vector<FrameWaiter> frameWaiters, newFrameWaiters;
    bool inFramePass = false;
    size_t resuming = 0;  // in that pass
    std::int64_t lastSerial = 0;
    std::int64_t passNumber = 0;
    bool anyEnded = false;
    bool joinersMayResume = false;
};

}  // namespace qb
