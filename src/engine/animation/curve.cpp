/*
 * Evaluates a curve through keys in order of time, and works out slopes for keys that are given
 * none. Evaluate searches by time and divides by the distance between neighbours, so AddKey and
 * Read both keep the times distinct and rising.
 */
#include "engine/animation/curve.h"

#include "engine/resources/value.h"

namespace qb {
namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

// The slope of the line through both neighbours: for the values 0, 5, 4 at times 0, 1, 2 the
// middle key gets 2. At either end the key itself stands in for the missing neighbour, and a lone
// key gets 0.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t at) {
    return SlopeBetween(keys[at > 0 ? at - 1 : 0], keys[std::min(at + 1, keys.size() - 1)]);
}

}  // namespace

Curve Curve::Straight(float startTime, float startValue, float endTime, float endValue) {
    Key start{startTime, startValue}, end{endTime, endValue};
    start.slope = end.slope = SlopeBetween(start, end);
    return Curve({start, end});
}

void Curve::AddKey(float time, float value) {
    auto place = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (place != keys.end() && place->time == time) return;
    place = keys.insert(place, {time, value});
    place->slope = SmoothSlope(keys, place - keys.begin());
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float first = keys.front().time, length = keys.back().time - first;
    if (wrap == Wrap::PingPong && length > 0 && time > first) {
        // Folds time back into the range of the keys: for keys from 0 to 2, time 3 becomes 2 - |3
        // - 2| = 1.
        time = first + length - std::abs(std::fmod(time - first, 2 * length) - length);
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;

    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
    // A cubic Hermite piece. Slopes are per unit of time while t runs from 0 to 1, hence the
    // factor `span`. With both slopes equal to that of the line between the keys, it reduces to
    // that line.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * u * (a.slope * u - b.slope * t);
}

void Read(const Value& value, Curve& out) {
    std::vector<Curve::Key> keys;
    for (size_t i = 0; i < value.Count(); ++i) {
        keys.push_back({value[i][0].As<float>(), value[i][1].As<float>()});
        if (i > 0 && keys[i].time <= keys[i - 1].time) value[i].Fail("keys must be in order of time");
    }
    // A second pass, because SmoothSlope also needs the key that follows.
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].slope = value[i].Count() > 2 ? value[i][2].As<float>() : SmoothSlope(keys, i);
    }
    out = Curve(std::move(keys));
}

}  // namespace qb
