/*
 * Turns queued input events into the state that one frame sees. Each frame first forgets the
 * momentary parts, then applies events in order until one would hide a change already made in that
 * frame. That event and those behind it stay queued for later frames, so quick input is spread out
 * and not lost.
 */
#include "engine/input/input_state.h"

namespace qb {

using Type = InputEvent::Type;

InputState::InputState(InputSource& source) : source(source) {
    current = this;
}

InputState::~InputState() {
    current = nullptr;
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    source.Poll(pending);
    // A press, move and release polled together take three frames: the press stops the move, and
    // the move then stops the release.
    for (; !pending.empty() && !MustWait(pending.front()); pending.pop_front()) Apply(pending.front());
}

void InputState::ForgetLastFrame() {
    windowEvents.clear();
    scroll = kZero;
    for (Button& button : buttons) button.down = button.up = false;
    // Must come before the phases are reset, or ended touches would turn stationary and never
    // leave the list.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
    buttonChanged = dragged = false;
    keysDown.clear();
    keysUp.clear();
    keysRepeated.clear();
    typed.clear();
}

bool InputState::MustWait(const InputEvent& event) const {
    switch (event.type) {
        // Moves without a button change merge within a frame, and the last position wins.
        case Type::PointerMove: return buttonChanged;
        case Type::PointerDown:
        case Type::PointerUp: return buttonChanged || dragged;
        // Editing keys and text keep their order.
        case Type::KeyDown: return !keysRepeated.empty() || !typed.empty();
        // Text may follow text but not a key. Key A, "a", key B, "b" therefore take four frames.
        case Type::Text: return !keysRepeated.empty();
        // Delays the release of a key pressed in this frame, so that even a quick tap is held for
        // one frame.
        case Type::KeyUp: return std::ranges::count(keysDown, event.key) > 0;
        default: return false;
    }
}

void InputState::Apply(const InputEvent& event) {
    switch (event.type) {
        case Type::PointerDown:
        case Type::PointerMove:
        case Type::PointerUp:
            // Finger 0 drives the mouse; other fingers show up as touches alone.
            if (event.finger == 0) ApplyToMouse(event);
            if (event.button == MouseButton::Left) ApplyToTouches(event);
            buttonChanged |= event.type != Type::PointerMove;
            break;
        case Type::Scroll: scroll += event.position; break;
        case Type::KeyDown:
            // Recorded before the held check, so a repeat counts here but not as a new press.
            keysRepeated.push_back(event.key);
            if (std::ranges::count(keysHeld, event.key) > 0) break;
            keysHeld.push_back(event.key);
            keysDown.push_back(event.key);
            break;
        case Type::KeyUp:
            // A release without a known press is dropped.
            if (std::erase(keysHeld, event.key) > 0) keysUp.push_back(event.key);
            break;
        case Type::Text: typed += event.text; break;
        // Pause, focus and close events land here in order, for Engine::PollInput to act on.
        default: windowEvents.push_back(event.type);
    }
}

void InputState::ApplyToMouse(const InputEvent& event) {
    mouse = event.position;
    Button& button = buttons[static_cast<int>(event.button)];
    if (event.type == Type::PointerDown) button = {.held = true, .down = true};
    // Clears held and down, and reports a release just when the button was held.
    if (event.type == Type::PointerUp) button = {.up = button.held};
}

void InputState::ApplyToTouches(const InputEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        // A move with no touch under way is mere hovering: it starts no touch and does not count
        // as a drag.
        if (event.type == Type::PointerDown)
            touches.push_back({event.finger, TouchPhase::Began, event.position});
        return;
    }
    touch->position = event.position;
    touch->phase = event.type == Type::PointerUp ? TouchPhase::Ended : TouchPhase::Moved;
    dragged |= event.type == Type::PointerMove;
}

}  // namespace qb
