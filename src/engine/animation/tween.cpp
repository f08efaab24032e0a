/*
 * Runs changes over time from one list that Engine::Local holds. Start appends a State to it and
 * returns a handle, and the With calls, After, PingPong and OnComplete alter that same State
 * through the handle. UpdateAll advances those whose turn has come, then erases the ones that have
 * ended, been cancelled or lost their owner.
 */
#include "engine/animation/tween.h"

#include "engine/engine.h"

namespace qb {

struct Tween::State : Tracked {
    bool Running() const { return !ended && owner; }
    void Advance(float delta);

    Ref<const Tracked> owner;
    float seconds = 0;
    // Reads the starting value and returns what moves it.
    std::function<Apply()> begin;
    // Empty until the delay is over; the first Advance after that fills it from `begin`.
    Apply apply;
    Ease ease = Ease::Linear;
    std::optional<Curve> curve;
    Tween earlier;
    int legs = 1;
    Event<> onComplete;
    // Negative during the delay.
    double elapsed = 0;
    bool ended = false;
};

// Owns the states, while a Tween merely refers to one. The unique_ptr keeps a State at its address
// when the vector grows.
struct Tween::All {
    std::vector<std::unique_ptr<State>> states;
};

void Tween::State::Advance(float delta) {
    elapsed += delta;
    // What exceeds the delay counts as progress: a delay of 0.1 with frames of 0.06 starts 0.02
    // in.
    if (elapsed < 0) return;
    if (!apply) apply = begin();

    // Testing `seconds` first also keeps the next line from dividing by zero.
    const bool last = seconds <= 0 || (legs != kForever && elapsed + kTimeTolerance >= legs * seconds);
    const double legsDone = last ? legs : elapsed / seconds;
    // Rises over odd legs and falls over even ones: 0.25 legs give 0.25, 1 gives 1, 1.5 give 0.5
    // and 2 give 0. A single leg thus ends at 1, and a ping-pong where it began.
    const auto t = static_cast<float>(1 - std::abs(std::fmod(legsDone, 2) - 1));
    // Ended while it applies, so that one that throws is not tried again.
    ended = true;
    apply(curve ? curve->Evaluate(t) : Eased(ease, t));
    ended = last;
    // Looks at the owner again, since `apply` may have destroyed it or cancelled the tween.
    if (last && owner) onComplete.Raise();
}

Tween Tween::Start(const Tracked* owner, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween.state = Engine::Local<All>().states.emplace_back(std::make_unique<State>()).get();
    tween.state->owner = owner;
    tween.state->seconds = seconds;
    tween.state->begin = std::move(begin);
    return tween;
}

template <class T>
Tween Tween::Change(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to,
                    float seconds) {
    // Two stages: the outer function runs when the tween begins to move and reads `from` then, so
    // a tween placed after another starts where that one left the object. The reference to the
    // object holds because the object is also the owner, without which Advance is not called.
    return Start(&object, seconds, [&object, get, set, to]() -> Apply {
        return [&object, set, from = (object.*get)(), to](float t) {
            (object.*set)(LerpUnclamped(from, to, t));
        };
    });
}

Tween Tween::Move(SceneObject& object, Vec2 worldPosition, float seconds) {
    return Change(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec2 localScale, float seconds) {
    return Change(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, seconds);
}

Tween Tween::Progress(const Tracked* owner, float seconds, std::function<void(float)> apply) {
    return Start(owner, seconds, [apply = std::move(apply)] { return apply; });
}

void Tween::UpdateAll() {
    auto& states = Engine::Local<All>().states;
    // Those that callbacks start on the way begin with the next frame.
    for (size_t i = 0, count = states.size(); i < count; ++i) {
        // Found by index, as a callback that starts a tween may reallocate the vector.
        State& state = *states[i];
        // A tween that waits is not advanced at all, so its delay starts counting when the earlier
        // one has ended.
        if (!state.Running() || state.earlier.Running()) continue;
        Guarded(state.owner, "a tween", [&] { state.Advance(Time::Delta()); });
    }
    std::erase_if(states, [](const auto& state) { return !state->Running(); });
}

Tween Tween::WithEase(Ease ease) const {
    state->ease = ease;
    return *this;
}

Tween Tween::WithEase(const Curve& curve) const {
    state->curve = curve;
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    // Overwrites the elapsed time, so it belongs before the tween has begun to move.
    state->elapsed = -seconds;
    return *this;
}

Tween Tween::After(Tween earlier) const {
    state->earlier = earlier;
    return *this;
}

Tween Tween::PingPong(int count) const {
    // Each leg takes the full duration: PingPong(3) over 0.5 seconds lasts 3 seconds.
    state->legs = count == kForever ? kForever : 2 * count;
    return *this;
}

Tween Tween::OnComplete(const Tracked* listener, std::function<void()> call) const {
    state->onComplete.Subscribe(listener, std::move(call));
    return *this;
}

void Tween::Cancel() const {
    // Without an owner the State no longer runs, so it never completes, and the next UpdateAll
    // erases it.
    if (state) state->owner = nullptr;
}

bool Tween::Running() const {
    return state && state->Running();
}

}  // namespace qb
