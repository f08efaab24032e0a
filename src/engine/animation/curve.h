#pragma once

#include <vector>

namespace qb {

class Value;

// A value over time: cubic pieces between keys.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        // Value per unit of time. Two flat keys ease in and out.
        float slope = 0;
    };
    // What lies after the last key.
    enum class Wrap { Clamp, PingPong };

    Curve() = default;
    // The keys are in order of time.
    explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp) : keys(std::move(keys)), wrap(wrap) {}
    static Curve Straight(float startTime, float startValue, float endTime, float endValue);

    // Adds a key that the curve passes through smoothly; ignored when that time has a key already.
    void AddKey(float time, float value);
    // 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
    Wrap wrap = Wrap::Clamp;
};

// A list of [time, value, slope]. A key without a slope follows its neighbours.
void Read(const Value& value, Curve& out);

}  // namespace qb
