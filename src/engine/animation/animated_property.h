#pragma once

#include "engine/animation/controller.h"
#include "engine/scene/component.h"

namespace qb {

// The thing in the scene that one track drives. It does nothing once that thing is destroyed.
class AnimatedProperty {
public:
    // Fails at `place` when the object or property is missing, or is of another kind than the keys.
    AnimatedProperty(const AnimationTrack& track, SceneObject& holder, const Value& place);

    void Remember();
    void Restore() { Set(rest); }
    void Show(float time);

private:
    enum class Kind { Position, Rotation, Scale, Active, Field };

    bool FindField(std::string_view name);
    void Set(const AnimatedValue& value);

    const AnimationTrack* track;
    Kind kind = Kind::Field;
    Ref<SceneObject> object;
    Ref<Component> component;
    // Inside `component`, and of the type that `rest` holds.
    void* field = nullptr;
    AnimatedValue rest;
};

}  // namespace qb
