/*
 * Turns pointer events into a target scale and passes clicks on while the control can interact.
 * Nothing runs per frame: the start, the target and the start time are stored, and the shown scale
 * is worked out from the clock when asked.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/resources/fields.h"
#include "engine/routines/time.h"
#include "engine/ui/canvas_group.h"

namespace qb {
namespace {

// A damped spring: one visible overshoot, at rest after kSettleSeconds.
constexpr float kSettleSeconds = 0.4f;
constexpr float kDamping = 15;
constexpr float kRadiansPerSecond = 26;

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("hoverScale", hoverScale);
    fields("pressScale", pressScale);
    fields("lockedTint", lockedTint);
}

bool Selectable::CanInteract() const {
    for (Ref<SceneObject> outer = &Object(); outer; outer = outer->Parent()) {
        const auto group = outer->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

// Starts at `fromScale`, where the decay and the cosine are both 1. After 0.4 seconds the decay is
// e^-6, about 0.0025, so the final step to `toScale` is too small to see.
float Selectable::ShownScale() const {
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - easeStart);
    if (elapsed >= kSettleSeconds) return toScale;
    return toScale +
           (fromScale - toScale) * std::exp(-kDamping * elapsed) * std::cos(kRadiansPerSecond * elapsed);
}

void Selectable::OnPointer(PointerEvent event) {
    switch (event) {
        case PointerEvent::Enter: hovered = true; break;
        case PointerEvent::Exit: hovered = false; break;
        case PointerEvent::Down: hovered = pressed = true; break;
        case PointerEvent::Up: pressed = false; break;
        case PointerEvent::Click:
            if (CanInteract()) OnClick();
            break;
    }
    // Asked again after the click, because `OnClick` may have locked the control.
    if (!hovered || !CanInteract()) return EaseTo(1);
    EaseTo(pressed ? pressScale : hoverScale);
}

void Selectable::OnDisable() {
    hovered = pressed = false;
    fromScale = toScale = 1;
}

void Selectable::EaseTo(float scale) {
    // Repeating a target must not restart the spring.
    if (scale == toScale) return;
    // Must come before the other two are overwritten, since it reads them; an interrupted ease
    // then goes on from where it is.
    fromScale = ShownScale();
    toScale = scale;
    easeStart = Time::UnscaledNow();
}

}  // namespace qb
