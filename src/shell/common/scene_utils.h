#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/pointer_handler.h"

namespace qb {
class Graphic;
class Label;
class RectTransform;
}  // namespace qb

namespace qb::Utils {

// Empty for an empty object.
template <class T>
Ref<T> GetOrAddComponent(Ref<SceneObject> object) {
    if (!object) return {};
    const Ref<T> present = object->GetComponent<T>();
    return present ? present : object->AddComponent<T>();
}

// On the object that `sibling` belongs to.
template <class T>
Ref<T> GetOrAddComponent(Component& sibling) {
    return GetOrAddComponent<T>(&sibling.Object());
}

Ref<RectTransform> GetRectTransform(Ref<SceneObject> object);

// With `destroyImmediate` the children leave the target at once, not only at the end of the frame.
void DestroyAllChilds(SceneObject& target, bool destroyImmediate);
// The children that `DestroyAllChilds` is going through; empty between its calls.
inline std::vector<Ref<SceneObject>> recycleList;

// Makes the graphic take the pointer, and calls `action` on that event for as long as the graphic lives.
void AddListerner(Graphic& graphic, PointerEvent eventType, std::function<void()> action);

// The sum of the advances of the label's characters at its full size.
float GetTextLen(const Label& label);

}  // namespace qb::Utils
