/*
 * Finds the main camera and converts between world units and screen pixels. The conversions rest
 * on PixelsPerUnit, so the height in view is fixed in world units and the width follows the
 * screen's shape.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/scene/scene.h"

namespace qb {

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    Scene::ForEach<Camera>([&](Camera& camera) {
        if (!first) first = &camera;
    });
    // Components that wake before the camera does must find it too.
    return first ? first : Scene::FindFirst<Camera>();
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("backgroundColor", backgroundColor);
}

float Camera::PixelsPerUnit() const {
    constexpr float kSmallestSize = 0.001f;
    // With size 5 on a screen 1000 pixels high, a unit takes 100 pixels. The lower limit prevents
    // a division by 0.
    return Screen::Height() / (2 * std::max(orthographicSize, kSmallestSize));
}

Affine Camera::View() const {
    const float scale = PixelsPerUnit();
    // The camera's own position lands in the middle of the screen.
    return {{scale, 0}, {0, scale}, Screen::Size() / 2.f - Object().Position() * scale};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return Object().Position() + (point - Screen::Size() / 2.f) / PixelsPerUnit();
}

Rect Camera::VisibleRect() const {
    return {ScreenToWorld(kZero), ScreenToWorld(Screen::Size())};
}

}  // namespace qb
