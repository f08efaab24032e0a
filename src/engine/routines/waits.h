#pragma once

#include <type_traits>

#include "engine/routines/routine.h"
#include "engine/routines/time.h"

// What a routine can co_await, besides another Routine, a RoutineHandle or a custom wait.
//
// g++ 12 destroys lambdas and aggregates twice when they are made inside a co_await expression, and rejects
// braced lists there. Give such an argument a name on the line before.

namespace qb {

inline Wait NextFrame() {
    return {.kind = Wait::Kind::Frame};
}

// Game time. Lasts at least until the next frame.
inline Wait Seconds(float seconds) {
    return {.kind = Wait::Kind::Time, .until = Time::Now() + seconds};
}

inline Wait FixedStep() {
    return {.kind = Wait::Kind::FixedStep};
}

inline Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

// Asks at once, and after that once a frame.
template <class Condition, bool waitingAnswer>
class ConditionWait {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: [&] is safe here");

public:
    explicit ConditionWait(Condition condition) : condition(condition) {}
    bool keepWaiting() { return static_cast<bool>(condition()) == waitingAnswer; }

private:
    Condition condition;
};

template <class Condition>
auto WaitWhile(Condition condition) {
    return ConditionWait<Condition, true>(condition);
}

template <class Condition>
auto WaitUntil(Condition condition) {
    return ConditionWait<Condition, false>(condition);
}

}  // namespace qb
