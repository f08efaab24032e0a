/*
 * Finds the node under the pointer once per update, tells nodes when the pointer enters or leaves
 * them, and turns a press and release on the same node into a click unless the pointer slipped too
 * far.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/screens/map/levels_map.h"

namespace qb {
namespace {

// In world units. The map follows a drag, so the release is on the pressed node however far it went.
constexpr float kLongestClickSlip = 0.2f;

}  // namespace

void LevelsMap::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!IsClickEnabled || !camera) return;

    const Vec2 pointer = Input::MousePosition();
    // A pointer over the interface counts as being over no node, so a node hovered before gets its
    // exit call.
    const Ref<MapLevel> node = Ui::IsPointerOver() ? nullptr : NodeAt(camera->ScreenToWorld(pointer));
    if (node != hovered) {
        if (hovered) hovered->OnPointerExit();
        if (node) node->OnPointerEnter();
        hovered = node;
    }

    if (Input::GetMouseButtonDown()) {
        // A press beside the nodes stores null, so moving onto a node before the release does not
        // click it.
        pressed = node;
        pressPoint = pointer;
        if (node) node->OnPointerDown();
    }
    if (!pressed) return;

    // The slip is compared in pixels: at 100 pixels per unit, more than 20 cancels the press.
    // `exchange` clears it, so the later release does nothing.
    if (Distance(pointer, pressPoint) > kLongestClickSlip * camera->PixelsPerUnit()) {
        std::exchange(pressed, nullptr)->ResetScale();
    } else if (Input::GetMouseButtonUp() && std::exchange(pressed, nullptr) == node) {
        node->OnClick();
    }
}

Ref<MapLevel> LevelsMap::NodeAt(Vec2 worldPoint) {
    Ref<MapLevel> found;
    Scene::ForEach<MapLevel>([&](MapLevel& node) {
        // Where nodes overlap, the last one visited wins.
        if (node.Contains(worldPoint)) found = &node;
    });
    return found;
}

}  // namespace qb
