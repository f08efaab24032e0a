#include "game/screens/map/map_camera.h"

#include <algorithm>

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
// A notch of the wheel pushes the map as a drag step of this many pixels would.
constexpr float kWheelStep = 14;
// The shape the map's column of nodes and its side buttons were laid out for. A narrower window sees as
// wide, so that no node sits under a side button.
constexpr float kNarrowestAspect = 9.f / 16;

}  // namespace

void MapCamera::Describe(Fields& fields) {
    fields("Camera", Camera);
    fields("Bounds", Bounds);
}

void MapCamera::SetPosition(Vec2 position) {
    Object().SetPosition(ApplyBounds(position));
}

// Sideways the camera keeps a whole view's width from either side. A box too narrow for that holds it in
// its middle: held at one side, a wide window showed the bare ground past the scenery's edge.
Vec2 MapCamera::ApplyBounds(Vec2 position) const {
    const float h = Camera->orthographicSize;
    const float w = 2 * h * Screen::Width() / Screen::Height();
    const float left = Bounds.min.x + w, right = Bounds.max.x - w;
    return {left <= right ? std::clamp(position.x, left, right) : (Bounds.min.x + Bounds.max.x) / 2,
            std::min(std::max(position.y, Bounds.min.y + h), Bounds.max.y - h)};
}

void MapCamera::OnEnable() {
    touched = false;
    deltaV = kZero;
    mapSize = Camera->orthographicSize;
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
    } else if (touch.phase == TouchPhase::Moved) {
        // A drag over a menu leaves nothing to coast on after the release.
        deltaV = MoveCamera(_prevPosition, touch.position) ? _prevPosition - touch.position : kZero;
        _prevPosition = touch.position;
    } else if (touch.phase == TouchPhase::Ended) {
        touched = false;
    }
}

void MapCamera::OnLateUpdate() {
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    Camera->orthographicSize = mapSize * std::max(1.f, kNarrowestAspect / aspect);
    SetPosition(Object().Position());
}

bool MapCamera::MoveCamera(Vec2 from, Vec2 to) {
    if (Ui::IsPointerOver()) return false;
    SetPosition(Object().LocalPosition() + Camera->ScreenToWorld(from) - Camera->ScreenToWorld(to));
    return true;
}

void MapCamera::Coast() {
    const float notches = Input::ScrollDelta().y;
    if (notches != 0 && !Ui::IsPointerOver()) deltaV.y += notches * kWheelStep;

    // While game time stands still nothing would slow it down.
    if (Time::Delta() == 0) return;
    deltaV += deltaV * Time::Delta() * -kCoastDecayPerSecond;
    Object().SetPosition(Object().Position() + deltaV / kCoastPixelsPerUnit);
}

}  // namespace qb
