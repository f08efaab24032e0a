/*
 * Ties one animation track to what it drives: an object's position, rotation, scale or active
 * flag, or a field inside one of its components. The constructor finds the target, Remember stores
 * its present value in `rest`, Show writes the track's value for a time, and Restore writes `rest`
 * back. Both writes go through Set, which does nothing once the target is gone.
 */
#include "engine/animation/animated_property.h"

#include <fmt/core.h>

#include "engine/resources/fields.h"

namespace qb {

// The first key gives `rest` its type, which every later read and write relies on, so a track
// needs at least one key.
AnimatedProperty::AnimatedProperty(const AnimationTrack& track, SceneObject& holder, const Value& place)
    : track(&track), object(holder.Find(track.path)), rest(track.keys[0].value) {
    if (!object) place.Fail(fmt::format("there is no object \"{}\" to animate", track.path));

    const std::string& name = track.property;
    // A built-in name counts only with keys of its type. "position" with float keys goes on to the
    // field search, and fails unless a component has such a float.
    if (name == "position" && std::holds_alternative<Vec2>(rest)) {
        kind = Kind::Position;
    } else if (name == "rotation" && std::holds_alternative<float>(rest)) {
        kind = Kind::Rotation;
    } else if (name == "scale" && std::holds_alternative<Vec2>(rest)) {
        kind = Kind::Scale;
    } else if (name == "active" && std::holds_alternative<bool>(rest)) {
        kind = Kind::Active;
    } else if (!FindField(name) && !(name == "alpha" && FindField("color"))) {
        place.Fail(fmt::format("\"{}\" has no property \"{}\" that fits these keys", object->Path(), name));
    }
}

bool AnimatedProperty::FindField(std::string_view name) {
    // True only on the second search, when "alpha" was not found as a field and "color" is tried
    // in its place.
    const bool alphaOfColor = name != track->property && std::holds_alternative<float>(rest);
    for (const Ref<Component>& candidate : object->GetComponents<Component>()) {
        Fields fields(name, nullptr);
        // Describe serves as a lookup here: it runs over the component's fields, and Located gives
        // the address of the one with this name and type.
        candidate->Describe(fields);
        if (Color* color = fields.Located<Color>(); color && alphaOfColor) {
            field = &color->a;
        } else {
            field = std::visit([&]<class T>(const T&) -> void* { return fields.Located<T>(); }, rest);
        }
        component = candidate;
        // The first component with a fitting field wins.
        if (field) return true;
    }
    return false;
}

void AnimatedProperty::Remember() {
    if (!object) return;
    switch (kind) {
        case Kind::Position: rest = object->LocalPosition(); break;
        case Kind::Rotation: rest = object->LocalRotation(); break;
        case Kind::Scale: rest = object->LocalScale(); break;
        case Kind::Active: rest = object->ActiveSelf(); break;
        case Kind::Field:
            // The field lies inside the component, so the component must be checked before the
            // pointer is read.
            if (component) std::visit([&]<class T>(T& value) { value = *static_cast<T*>(field); }, rest);
    }
}

void AnimatedProperty::Show(float time) {
    AnimatedValue value = track->Sample(time);
    // A relative scale multiplies and the rest add: resting at (2, 2), a key of (1.5, 1) shows a
    // scale of (3, 2), but a position of (3.5, 3). Values that are neither a number nor a vector
    // are shown as they are.
    if (track->relative) {
        if (float* number = std::get_if<float>(&value)) *number += std::get<float>(rest);
        if (Vec2* vector = std::get_if<Vec2>(&value)) {
            *vector = kind == Kind::Scale ? *vector * std::get<Vec2>(rest) : *vector + std::get<Vec2>(rest);
        }
    }
    Set(value);
}

void AnimatedProperty::Set(const AnimatedValue& value) {
    if (!object) return;
    switch (kind) {
        case Kind::Position: object->SetLocalPosition(std::get<Vec2>(value)); break;
        case Kind::Rotation: object->SetLocalRotation(std::get<float>(value)); break;
        case Kind::Scale: object->SetLocalScale(std::get<Vec2>(value)); break;
        case Kind::Active: object->SetActive(std::get<bool>(value)); break;
        case Kind::Field:
            if (!component) return;
            std::visit([&]<class T>(const T& next) { *static_cast<T*>(field) = next; }, value);
            // The write above goes straight to memory, so the component has to be told of it.
            component->OnFieldAnimated();
    }
}

}  // namespace qb
