#pragma once

#include <span>
#include <string>

#include "engine/services/input_source.h"

namespace qb {

class Value;

// One letter or digit, or a key's name such as "Escape".
void Read(const Value& value, Key& out);

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

// This frame's input. Positions are screen pixels from the bottom left. The first finger acts as the left
// mouse button and the held left button as a finger, so either way of asking serves both devices.
// A press, the drag after it and the release never share a frame, however fast they came.
class Input {
public:
    static Vec2 MousePosition();
    static bool GetMouseButton(MouseButton button = MouseButton::Left);
    static bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
    static bool GetMouseButtonUp(MouseButton button = MouseButton::Left);
    // Notches of the wheel; y is positive away from the player.
    static Vec2 ScrollDelta();
    static std::span<const Touch> Touches();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Like GetKeyDown, and again each time the held key repeats.
    static bool GetKeyRepeat(Key key);

    static void SetTextInput(bool on);
    // UTF-8 text typed or pasted in this frame, while text input is on.
    static const std::string& TypedText();
};

}  // namespace qb
