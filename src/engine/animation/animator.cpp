/*
 * Plays the states of an animation controller on an object. BindTo ties each state's tracks and
 * events to the scene, and Enter is the one place where the current state changes: it puts back
 * what the old state moved before the new one takes over. Triggers, values and entries mark
 * transitions as due and wake the animator. UpdateAll visits those awake, follows their
 * transitions and then advances their time. Shown properties and events can run other code that
 * changes the state, which `entryCount` reveals.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/animated_property.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/awake_list.h"
#include "engine/scene/scene.h"

namespace qb {
namespace {

const AnimationController& ReadController(const Value& written) {
    Resources& resources = Resources::Current();
    const Value record = written.IsText() ? resources.Load(written.Text()) : written;
    // Parsed files stay where they are, so the address names this controller for every copy of its object.
    return resources.Cached<AnimationController>(fmt::format("{}", fmt::ptr(&record.Raw())),
                                                 [&] { return record.As<AnimationController>(); });
}

using AwakeAnimators = AwakeList<Animator>;

}  // namespace

struct Animator::BoundState {
    // Points into the shared controller, which must outlive this.
    const AnimationState* data;
    std::vector<AnimatedProperty> properties;
    // Runs parallel to the events in `data`: the call at index 2 belongs to event 2.
    std::vector<Binding> eventCalls;
};

Animator::Animator() = default;

// Defined below BoundState because destroying the states needs the whole type.
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    if (const std::optional<Value> written = fields.Take("controller")) BindTo(*written);
    fields("speed", speed);
    fields("unscaledTime", unscaledTime);
    fields.Operation("SetTrigger", this, &Animator::SetTrigger);
}

void Animator::BindTo(const Value& written) {
    controller = &ReadController(written);
    // Binds in the controller's order, since StateNamed uses an index into its states for `states`
    // too.
    for (const AnimationState& state : controller->states) {
        BoundState& bound = states.emplace_back(BoundState{&state});
        for (const AnimationTrack& track : state.tracks)
            bound.properties.emplace_back(track, Object(), written);
        for (const AnimationEvent& event : state.events)
            bound.eventCalls.push_back(Bind(event.call, Object(), written));
    }
}

void Animator::OnEnable() {
    // An animator that still has a state goes on from there; only one without a state begins at
    // the start.
    if (!current && controller) Enter(StateNamed(controller->start));
    Wake();
}

void Animator::OnDisable() {
    // If only this component was switched off, its state and pose are kept. If the object went
    // inactive, the state is left and the next OnEnable starts afresh.
    if (Object().Active()) return;
    Stop();
    triggers.clear();
}

void Animator::Play(const std::string& state) {
    // Checked first because Enter takes a null state as a request to stop.
    if (!StateNamed(state)) throw std::logic_error(fmt::format("{} has no state \"{}\"", DebugName(), state));
    Enter(StateNamed(state));
}

void Animator::Stop() {
    Enter(nullptr);
}

void Animator::Rebind() {
    triggers.clear();
    values.clear();
    Enter(controller ? StateNamed(controller->start) : nullptr);
}

void Animator::SetTrigger(const std::string& name) {
    // Only queued here. UpdateAll acts on triggers later, in the order they were set.
    triggers.push_back(name);
    transitionsDue = true;
    Wake();
}

void Animator::SetFloat(std::string_view name, float value) {
    values.insert_or_assign(std::string(name), value);
    transitionsDue = true;
    Wake();
}

float Animator::GetFloat(std::string_view name) const {
    const auto entry = values.find(name);
    return entry == values.end() ? 0 : entry->second;
}

std::string_view Animator::State() const {
    return current ? current->data->name : std::string_view();
}

float Animator::Length(std::string_view state) const {
    const int index = controller ? controller->StateIndex(state) : -1;
    return index < 0 ? 0 : controller->states[index].length;
}

void Animator::Wake() {
    // The flag keeps an animator from being listed twice.
    if (std::exchange(awake, true)) return;
    Engine::Local<AwakeAnimators>().Add(*this);
}

bool Animator::HasWork() const {
    return transitionsDue || Playing();
}

// In the order of creation, those running when the pass begins and those that wake ahead of it; not those
// created on the way.
void Animator::UpdateAll() {
    AwakeAnimators& awakeOnes = Engine::Local<AwakeAnimators>();
    const int newest = Scene::LastId();
    for (awakeOnes.next = 0; awakeOnes.next < awakeOnes.list.size();) {
        // A copy, not a reference, because code run below can wake others and make the list grow.
        const auto [id, entry] = awakeOnes.list[awakeOnes.next++];
        Animator* animator = entry.Get();
        // An id above `newest` belongs to an animator created during this pass, which waits for
        // the next one.
        if (id > newest || !animator || !animator->Running() || !animator->HasWork()) continue;
        Guarded(animator, "an animation", [&] {
            // Cleared before the transitions are followed, so that one falling due on the way is
            // kept for the next pass.
            if (std::exchange(animator->transitionsDue, false)) animator->FollowTransitions();
            animator->Advance(animator->speed *
                              (animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
        });
    }
    awakeOnes.next = SIZE_MAX;
    // One that is switched off wakes again when it is switched on.
    std::erase_if(awakeOnes.list, [](const AwakeAnimators::Entry& each) {
        Animator* animator = each.member.Get();
        if (animator && animator->Running() && animator->HasWork()) return false;
        // Without this, a later Wake would take the animator for listed and never add it again.
        if (animator) animator->awake = false;
        return true;
    });
}

Animator::BoundState* Animator::StateNamed(std::string_view name) {
    const int index = controller ? controller->StateIndex(name) : -1;
    return index < 0 ? nullptr : &states[index];
}

void Animator::Enter(BoundState* state) {
    BoundState* left = std::exchange(current, nullptr);
    if (left) {
        // Restoring comes before the new state remembers. If the old state moved x from 0 to 5,
        // the new one must find 0 at rest, not 5.
        for (AnimatedProperty& property : left->properties) property.Restore();
    }
    current = state;
    // Counts stops and entries into the same state too, so that a loop over the old state's
    // properties or events knows to end.
    ++entryCount;
    if (!state) return;

    // The offset names a value that is a fraction of the length: 0.25 starts a 2 second state at
    // 0.5. A value never set counts as 0.
    time = state->data->length * GetFloat(state->data->offset);
    nextEvent = 0;
    holding = false;
    transitionsDue = true;
    Wake();
    // All are remembered before any is shown, since two tracks can touch one value, such as a
    // color and its alpha.
    for (AnimatedProperty& property : state->properties) property.Remember();
    for (AnimatedProperty& property : state->properties) property.Show(time);
}

void Animator::FollowTransitions() {
    if (!controller) return triggers.clear();
    const auto leavesHere = [&](const AnimationTransition& each) {
        return each.from.empty() || each.from == State();
    };

    // The queue is emptied first, so a trigger set during the loop waits for the next pass.
    for (const std::string& trigger : std::exchange(triggers, {})) {
        // A trigger named after a state enters it directly, unless some transition uses that
        // trigger. Then the transitions decide: if they all leave from other states, nothing
        // happens.
        BoundState* next = StateNamed(trigger);
        for (const AnimationTransition& each : controller->transitions) {
            if (each.trigger != trigger) continue;
            next = leavesHere(each) ? StateNamed(each.to) : nullptr;
            if (next) break;
        }
        if (next) Enter(next);
    }
    for (const AnimationTransition& each : controller->transitions) {
        // A transition to the present state is skipped, or one that leaves from anywhere would
        // restart it for as long as its flag holds.
        if (each.flag.empty() || GetBool(each.flag) != each.is || !leavesHere(each) || each.to == State())
            continue;
        // One flag transition at most is taken here. Enter marks transitions as due again, so a
        // chain goes on in the next pass.
        return Enter(StateNamed(each.to));
    }
}

void Animator::Advance(float seconds) {
    if (!Playing()) return;
    time += seconds;
    const AnimationState& state = *current->data;
    // Ends here if a callback changed the state or the end is not reached. At speed 0 a state
    // never ends, even one without length.
    if (!ShowAndRaiseEvents() || time + kTimeTolerance < state.length || speed == 0) return;

    if (state.loop && state.length > 0) {
        // At 2.3 a 2 second loop wraps to 0.3. The max is for a time that the tolerance let
        // through just below 2: it becomes 0, where the remainder alone would stay near 2 and
        // raise the events again.
        time = std::fmod(std::max(time, state.length), state.length);
        nextEvent = 0;
    } else if (!state.next.empty()) {
        // Time beyond the end is not carried over, and a name that matches no state stops the
        // animator.
        Enter(StateNamed(state.next));
    } else {
        time = state.length;
        // The last pose stays, because only Enter restores properties.
        holding = true;
    }
}

bool Animator::ShowAndRaiseEvents() {
    BoundState& state = *current;
    const int entry = entryCount;
    for (AnimatedProperty& property : state.properties) {
        // Once another state has been entered, the old state's remaining properties must not
        // overwrite it.
        if (entry == entryCount) property.Show(time);
    }
    const std::vector<AnimationEvent>& events = state.data->events;
    // Events must be sorted by time, because the loop stops at the first that is not yet due.
    while (entry == entryCount && nextEvent < events.size() &&
           events[nextEvent].time <= time + kTimeTolerance) {
        // Counted before the call, so an event is not raised again if its call fails or its target
        // is gone.
        const Binding& binding = state.eventCalls[nextEvent++];
        if (binding.target) Guarded(binding.target, "an animation event", [&] { binding.call({}); });
    }
    return entry == entryCount;
}

}  // namespace qb
