#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

// What an Animator plays, as read from a file; docs/content.md describes the format.

namespace qb {

class Fields;
class Value;

using AnimatedValue = std::variant<float, Vec2, Color, bool, Sprite>;

struct AnimationKey {
    float time = 0;
    AnimatedValue value;
    // How the value gets here from the key before.
    std::optional<Ease> ease;
};

struct AnimationTrack {
    void Describe(Fields& fields);
    AnimatedValue Sample(float time) const;

    std::string path;
    std::string property;
    Ease ease = Ease::Linear;
    bool relative = false;
    std::vector<AnimationKey> keys;
};

struct AnimationEvent {
    float time = 0;
    std::string call;
};

struct AnimationState {
    void Describe(Fields& fields);

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    // Names the animator value that says how far in, from 0 to 1, the state starts.
    std::string offset;
    std::vector<AnimationTrack> tracks;
    // In order of time.
    std::vector<AnimationEvent> events;
};

struct AnimationTransition {
    void Describe(Fields& fields);

    std::string from, to;
    std::string trigger, flag;
    bool is = true;
};

struct AnimationController {
    void Describe(Fields& fields);
    // -1 when there is none.
    int StateIndex(std::string_view name) const;

    std::string start;
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
};

void Read(const Value& value, AnimationKey& out);
void Read(const Value& value, AnimationEvent& out);

}  // namespace qb
