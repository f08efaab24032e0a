/*
 * Turns mouse input into events that carry world positions. OnUpdate looks at the buttons once a
 * frame and raises press, release, right press and move in that order, using the camera found on
 * the first frame.
 */
#include "game/flow/input_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace qb {

InputHandler& InputHandler::Instance() {
    // Relies on OnCreate having run by the time AddComponent returns, as instance is read next.
    if (!instance) SceneObject::Create("InputHandler (Singleton)")->AddComponent<InputHandler>();
    return *instance;
}

void InputHandler::OnCreate() {
    // The first handler stays, and a later one removes itself.
    if (instance) {
        Remove();
        return;
    }
    instance = this;
}

void InputHandler::OnFirstFrame() {
    _camera = Camera::Main();
}

void InputHandler::OnUpdate() {
    if (Input::GetMouseButtonDown()) {
        MouseDown(GetMouseWorldPos());
        down = true;
    }
    if (Input::GetMouseButtonUp()) {
        MouseUp(GetMouseWorldPos());
        down = false;
    }
    if (Input::GetMouseButtonDown(MouseButton::Right)) MouseDownRight(GetMouseWorldPos());
    if (down && Input::GetMouseButton()) MouseMove(GetMouseWorldPos());
}

Vec2 InputHandler::GetMouseWorldPos() const {
    return _camera->ScreenToWorld(Input::MousePosition());
}

void InputHandler::MouseDown(Vec2 pos) {
    mousePos = pos;
    OnDown.Raise(pos);
}

void InputHandler::MouseMove(Vec2 pos) {
    // Old minus new, so moving from x = 3 to x = 5 gives -2; it must come before mousePos is
    // overwritten.
    _delta = mousePos - pos;
    mousePos = pos;
    OnMove.Raise(pos);
}

void InputHandler::MouseUp(Vec2 pos) {
    mousePos = pos;
    OnUp.Raise(pos);
}

void InputHandler::MouseDownRight(Vec2 pos) {
    mousePos = pos;
    OnDownRight.Raise(pos);
}

}  // namespace qb
