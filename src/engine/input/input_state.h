#pragma once

#include <vector>

#include "engine/input/input.h"

namespace qb {

// Turns the source's events into what `Input` tells, one frame at a time. An event that would overwrite
// another before the game has seen it waits, with all that follow, for the next frame.
class InputState {
public:
    explicit InputState(InputSource& source);
    ~InputState();
    InputState(const InputState&) = delete;

    void BeginFrame();
    // This frame's pause, focus and close events, in order.
    const std::vector<InputEvent::Type>& WindowEvents() const { return windowEvents; }

private:
    friend class Input;

    struct Button {
        bool held = false, down = false, up = false;
    };

    void ForgetLastFrame();
    bool MustWait(const InputEvent& event) const;
    void Apply(const InputEvent& event);
    void ApplyToMouse(const InputEvent& event);
    void ApplyToTouches(const InputEvent& event);

    static inline InputState* current = nullptr;

    InputSource& source;
    std::deque<InputEvent> pending;
    std::vector<InputEvent::Type> windowEvents;

    Vec2 mouse{0}, scroll{0};
    Button buttons[2];
    std::vector<Touch> touches;
    bool buttonChanged = false, dragged = false;

    std::vector<Key> keysHeld, keysDown, keysUp, keysRepeated;
    std::string typed;
};

}  // namespace qb
