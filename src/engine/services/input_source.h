#pragma once

#include <deque>
#include <string>

#include "engine/base/math.h"

namespace qb {

enum class MouseButton { Left, Right };

// Letters, digits and signs are their lower-case ASCII codes: Key{'w'}.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Up = 273,
    Down = 274,
    Right = 275,
    Left = 276,
    Home = 278,
    End = 279,
};

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Scroll,
        KeyDown,  // comes again while the key repeats
        KeyUp,
        Text,  // typed or pasted
        Pause,
        Resume,
        FocusLost,
        FocusGained,
        Close,
    };

    Type type;
    Vec2 position{0};  // screen pixels from the bottom left; for Scroll, notches of the wheel
    MouseButton button = MouseButton::Left;
    int finger = 0;  // the mouse and the first finger are 0
    Key key = Key::None;
    std::string text;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends what has happened since the last call.
    virtual void Poll(std::deque<InputEvent>& events) = 0;
    // Text events come only while this is on.
    virtual void SetTextInput(bool on) = 0;
};

}  // namespace qb
