/*
 * Turns the pointer's state into enter, exit, down, up and click events, and runs the layout pass.
 * RunPointerEvents hit-tests the canvases, finds the receiver and updates the hover before the
 * press and release steps, because both read `hovered`. The hovered, pressed and selected objects
 * are static, so they last from one frame to the next.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/layout/layout_group.h"

namespace qb {
namespace {

// A hit on a part of a control, such as its icon, goes to the control.
Ref<SceneObject> ReceiverOf(Ref<SceneObject> hit) {
    const auto handler = hit ? hit->GetComponentInParent<PointerHandler>() : nullptr;
    return handler ? &handler->Object() : nullptr;
}

void Send(Ref<SceneObject> receiver, PointerEvent event) {
    if (!receiver) return;
    for (const Ref<PointerHandler>& handler : receiver->GetComponents<PointerHandler>()) {
        if (!handler->ActiveAndEnabled()) continue;
        Guarded(handler, "a pointer event", [&] { handler->OnPointer(event); });
    }
}

}  // namespace

bool Ui::IsPointerOver() {
    return pressBeganOnUi || HitTest(Input::MousePosition());
}

Ref<SceneObject> Ui::HitTest(Vec2 screenPoint) {
    Ref<SceneObject> frontmost;
    SortKey frontmostKey;
    Scene::ForEach<Canvas>([&](Canvas& canvas) {
        const SortKey key = canvas.Sorting();
        // Skips a canvas sorted behind the best hit so far; on equal keys the one visited later
        // wins.
        if (frontmost && key < frontmostKey) return;
        if (const Ref<SceneObject> hit = canvas.HitTest(screenPoint)) {
            frontmost = hit;
            frontmostKey = key;
        }
    });
    return frontmost;
}

Ref<Selectable> Ui::Selected() {
    // A disabled control is not reported but stays stored, so it counts as selected again once
    // enabled.
    return selected && selected->ActiveAndEnabled() ? selected : nullptr;
}

void Ui::RunPointerEvents() {
    const bool down = Input::GetMouseButtonDown(), up = Input::GetMouseButtonUp();
    // The flag outlives the frame of the release and drops in the next one without a button held.
    if (!up && !Input::GetMouseButton()) pressBeganOnUi = false;

    // A resting pointer costs nothing, so what appears under it is not hovered until it moves.
    const Vec2 pointer = Input::MousePosition();
    const bool moved = std::exchange(lastPointer, pointer) != pointer;
    if (!moved && !down && !up) return;

    const Ref<SceneObject> hit = HitTest(pointer);
    Hover(ReceiverOf(hit));
    if (down) Press(hit);
    if (up) Release();
}

void Ui::Hover(Ref<SceneObject> target) {
    if (target == hovered) return;
    Send(std::exchange(hovered, target), PointerEvent::Exit);
    Send(hovered, PointerEvent::Enter);
}

void Ui::Press(Ref<SceneObject> hit) {
    // Tests the hit, not its receiver: a plain panel may stop the pointer without having a
    // handler.
    pressBeganOnUi = static_cast<bool>(hit);
    pressed = hovered;
    const auto control = pressed ? pressed->GetComponent<Selectable>() : nullptr;
    selected = control && control->CanInteract() ? control : nullptr;
    Send(pressed, PointerEvent::Down);
}

void Ui::Release() {
    const Ref<SceneObject> released = std::exchange(pressed, {});
    Send(released, PointerEvent::Up);
    // A click needs the release over the same receiver as the press; after a drag to another
    // object only Up is sent.
    if (released == hovered) Send(released, PointerEvent::Click);
}

void Ui::LayOut() {
    // Only a rectangle whose object has a new parent can have fallen behind its parent.
    Scene::ForEachReparented<RectTransform>([](RectTransform& rect) { rect.FollowParent(); });
    // Canvases are fitted before the groups run, since a group arranges its children inside its
    // own rectangle.
    Canvas::FitAll();
    Scene::ForEach<LayoutGroup>([](LayoutGroup& group) { group.ArrangeIfChanged(); });
}

}  // namespace qb
