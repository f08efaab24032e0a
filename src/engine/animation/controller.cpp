/*
 * Turns written values into the states, tracks, keys, events and transitions of a controller, and
 * samples a track at a moment. The Describe methods read their fields and check them as they go,
 * so that Sample can rely on keys that are present, in order and of one kind. State names are
 * checked last, when the whole list is known.
 */
#include "engine/animation/controller.h"

#include <nlohmann/json.hpp>

#include "engine/resources/fields.h"

namespace qb {
namespace {

// The kind follows from the shape of what is written: [1, 2] is a Vec2, a list of another length
// or a text such as "#ff0000" a Color, and any other text a Sprite. The test for two elements must
// come before the one for lists in general.
AnimatedValue ReadAnimatedValue(const Value& value) {
    if (value.IsNumber()) return value.As<float>();
    if (value.Raw().is_boolean()) return value.As<bool>();
    if (value.IsList() && value.Count() == 2) return value.As<Vec2>();
    if (value.IsList() || value.Text().starts_with('#')) return value.As<Color>();
    return value.As<Sprite>();
}

// One number stands for both parts of a vector.
void WidenNumbers(std::vector<AnimationKey>& keys) {
    for (AnimationKey& key : keys) {
        if (const float* number = std::get_if<float>(&key.value)) key.value = Vec2(*number);
    }
}

// Returns false and leaves `from` alone when it holds another kind than T, so that Sample can try
// one kind after another. When `from` does hold T, `to` must as well, or std::get throws.
template <class T>
bool Blend(AnimatedValue& from, const AnimatedValue& to, float t) {
    T* value = std::get_if<T>(&from);
    if (value) *value = LerpUnclamped(*value, std::get<T>(to), t);
    return value;
}

}  // namespace

void Read(const Value& value, AnimationKey& out) {
    out = {value[0].As<float>(), ReadAnimatedValue(value[1])};
    if (value.Count() > 2) out.ease = value[2].As<Ease>();
}

void Read(const Value& value, AnimationEvent& out) {
    out = {value[0].As<float>(), value[1].Text()};
}

void AnimationTrack::Describe(Fields& fields) {
    fields("path", path);
    fields("property", property);
    fields("ease", ease);
    fields("relative", relative);
    const std::optional<Value> written = fields.Take("keys");
    if (!written) return;

    Read(*written, keys);
    // Comes before the check for one kind, so that a scale track may mix 2 with [1, 3]; the 2
    // becomes (2, 2).
    if (property == "scale") WidenNumbers(keys);
    // Equal times pass, which allows a jump: with keys at 0, 1, 1 and 2, time 1 already yields the
    // second of the pair.
    if (!std::ranges::is_sorted(keys, {}, &AnimationKey::time))
        written->Fail("keys must be in order of time");
    for (const AnimationKey& key : keys) {
        if (key.value.index() != keys[0].value.index())
            written->Fail("all keys must hold the same kind of value");
    }
}

// Needs at least one key. Times before the first key or from the last one on yield that key's
// value.
AnimatedValue AnimationTrack::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    if (next == keys.begin()) return next->value;
    AnimatedValue value = next[-1].value;
    if (next == keys.end()) return value;

    // upper_bound makes next->time greater than `time` and the key before it no later than `time`,
    // so the divisor is above zero even among keys of equal time.
    const float t = Eased(next->ease.value_or(ease), (time - next[-1].time) / (next->time - next[-1].time));
    // A bool or a Sprite matches none of the three kinds, and so keeps the earlier key's value
    // until the next key is reached.
    if (!Blend<float>(value, next->value, t) && !Blend<Vec2>(value, next->value, t)) {
        Blend<Color>(value, next->value, t);
    }
    return value;
}

void AnimationState::Describe(Fields& fields) {
    fields("loop", loop);
    fields("next", next);
    fields("offset", offset);
    fields("tracks", tracks);
    fields("events", events);
    // Must precede the computation of the length, which takes keys.back() of the tracks that
    // remain.
    std::erase_if(tracks, [](const AnimationTrack& track) { return track.keys.empty(); });
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);

    // The later of the last event and the last key: events up to 0.2 and keys up to 0.5 give 0.5.
    // It is in place before the field "length" is read.
    if (!events.empty()) length = events.back().time;
    for (const AnimationTrack& track : tracks) length = std::max(length, track.keys.back().time);
    fields("length", length);
}

void AnimationTransition::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("trigger", trigger);
    fields("flag", flag);
    fields("is", is);
}

void AnimationController::Describe(Fields& fields) {
    fields("start", start);
    fields("transitions", transitions);
    const std::optional<Value> written = fields.Take("states");
    if (!written) return;
    written->ForEachMember([&](const std::string& name, const Value& state) {
        states.push_back(state.As<AnimationState>());
        states.back().name = name;
    });

    const auto check = [&](const std::string& name) {
        if (!name.empty() && StateIndex(name) < 0) written->Fail("there is no state \"" + name + "\"");
    };
    // Runs after the loop over all states, so that a state may name one written further down as
    // its next. An empty name passes.
    check(start);
    for (const AnimationState& state : states) check(state.next);
    for (const AnimationTransition& transition : transitions) {
        check(transition.from);
        check(transition.to);
    }
}

int AnimationController::StateIndex(std::string_view name) const {
    const auto match = std::ranges::find(states, name, &AnimationState::name);
    return match == states.end() ? -1 : static_cast<int>(match - states.begin());
}

}  // namespace qb
