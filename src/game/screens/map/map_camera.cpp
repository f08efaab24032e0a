#include "game/screens/map/map_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/ui/ui.h"

namespace qb {
namespace {

constexpr float kCoastDecayPerSecond = 10;
// How many pixels of the drag's last step make one world unit of coasting a frame.
constexpr Vec2 kCoastPixelsPerUnit{30, 60};
// Below this the map is at rest, so that its picture need not be drawn again.
constexpr float kRestingStep = 0.01f;
// A notch of the wheel pushes the map as a drag step of this many pixels would.
constexpr float kWheelStep = 14;

}  // namespace

void MapCamera::Describe(Fields& fields) {
    fields("Camera", Camera);
    fields("Bounds", Bounds);
    fields("keepCentered", keepCentered);
}

void MapCamera::SetPosition(Vec2 position) {
    Object().SetPosition(ApplyBounds(position));
}

Vec2 MapCamera::ApplyBounds(Vec2 position) const {
    const float halfHeight = Camera->orthographicSize;
    const Vec2 margin{2 * halfHeight * Screen::Width() / Screen::Height(), halfHeight};
    Vec2 bounded = glm::min(glm::max(position, Bounds.min + margin), Bounds.max - margin);
    if (keepCentered) bounded.x = Bounds.Center().x;
    return bounded;
}

void MapCamera::OnEnable() {
    touched = false;
    deltaV = kZero;
}

void MapCamera::OnUpdate() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 1) {
        if (!touched) Coast();
        return;
    }

    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        touched = true;
        deltaV = kZero;
        _prevPosition = touch.position;
    } else if (touch.phase == TouchPhase::Moved && touched) {
        Drag(touch.position);
    } else if (touch.phase == TouchPhase::Ended) {
        touched = false;
    }
}

void MapCamera::OnLateUpdate() {
    SetPosition(Object().Position());
}

void MapCamera::Drag(Vec2 screenPoint) {
    deltaV = Ui::IsPointerOver() ? kZero : _prevPosition - screenPoint;
    _prevPosition = screenPoint;
    SetPosition(Object().Position() + deltaV / Camera->PixelsPerUnit());
}

void MapCamera::Coast() {
    const float notches = Input::ScrollDelta().y;
    if (notches != 0 && !Ui::IsPointerOver()) deltaV.y += notches * kWheelStep;

    deltaV *= 1 - kCoastDecayPerSecond * Time::Delta();
    if (glm::length(deltaV) < kRestingStep) deltaV = kZero;
    // While game time stands still nothing would slow it down.
    if (Time::Delta() > 0) Object().SetPosition(Object().Position() + deltaV / kCoastPixelsPerUnit);
}

}  // namespace qb
