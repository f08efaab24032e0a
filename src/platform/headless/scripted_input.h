#pragma once

#include <utility>

#include "engine/services/input_source.h"

namespace qb::platform {

// Input from a test or a computer player, in screen pixels. The engine plays a gesture out over the next
// frames, one for each press, move and release: a click takes two, a drag three.
class ScriptedInput final : public InputSource {
public:
    using Type = InputEvent::Type;

    void Send(InputEvent event) { queued.push_back(std::move(event)); }

    void Press(Vec2 at, MouseButton button = MouseButton::Left) { Send({Type::PointerDown, at, button}); }
    void MoveTo(Vec2 at) { Send({Type::PointerMove, at}); }
    void Release(Vec2 at, MouseButton button = MouseButton::Left) { Send({Type::PointerUp, at, button}); }
    void Click(Vec2 at, MouseButton button = MouseButton::Left) {
        Press(at, button);
        Release(at, button);
    }
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo(to);
        Release(to);
    }
    void Tap(Key key) {
        Send({.type = Type::KeyDown, .key = key});
        Send({.type = Type::KeyUp, .key = key});
    }
    // Like a keyboard, it types nothing while text input is off.
    void TypeText(std::string text) {
        if (textInput) Send({.type = Type::Text, .text = std::move(text)});
    }

    void Poll(std::deque<InputEvent>& events) override {
        events.insert(events.end(), queued.begin(), queued.end());
        queued.clear();
    }
    void SetTextInput(bool on) override { textInput = on; }

private:
    std::deque<InputEvent> queued;
    bool textInput = false;
};

}  // namespace qb::platform
