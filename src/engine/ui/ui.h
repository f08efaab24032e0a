#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/reset_each_run.h"

namespace qb {

class SceneObject;
class Selectable;

// The pointer's dealings with all canvases, and the interface's two phases of the frame.
class Ui {
public:
    // Also true from a press on the interface to its release, so that a click which closes a menu does not
    // reach what lay behind it.
    static bool IsPointerOver();
    // The frontmost object that takes the pointer at a screen point.
    static Ref<SceneObject> HitTest(Vec2 screenPoint);
    // The control that was pressed last; empty after a press on anything else.
    static Ref<Selectable> Selected();
    static void Select(Ref<Selectable> control) { selected = control; }

    static void RunPointerEvents();
    // Runs by itself before drawing; call it to read places that depend on changes made in this frame.
    static void LayOut();

private:
    static void Hover(Ref<SceneObject> target);
    static void Press(Ref<SceneObject> hit);
    static void Release();

    static inline Ref<SceneObject> hovered, pressed;
    static inline Ref<Selectable> selected;
    static inline Vec2 lastPointer{0};
    static inline bool pressBeganOnUi = false;
    static inline const ResetEachRun resets{lastPointer, pressBeganOnUi};
};

}  // namespace qb
