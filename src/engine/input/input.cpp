/*
 * Answers the game's questions about input from the current InputState, and reads key names from
 * data. The queries hold no state and change none, so answers stay the same until the next
 * BeginFrame. They need a living InputState, since the pointer to it is not checked.
 */
#include "engine/input/input.h"

#include <cctype>

#include "engine/input/input_state.h"
#include "engine/resources/value.h"

namespace qb {

void Read(const Value& value, Key& out) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"None", Key::None},     {"Backspace", Key::Backspace},
        {"Tab", Key::Tab},       {"Return", Key::Return},
        {"Escape", Key::Escape}, {"Space", Key::Space},
        {"Delete", Key::Delete}, {"Up", Key::Up},
        {"Down", Key::Down},     {"Right", Key::Right},
        {"Left", Key::Left},     {"Home", Key::Home},
        {"End", Key::End}};
    const std::string& name = value.Text();
    // Single characters skip the table and become their own key code in lower case, so "A" and "a"
    // name the same key.
    if (name.size() == 1) {
        // The cast keeps a byte above 127 from reaching tolower as a negative number, which is
        // undefined.
        out = Key{std::tolower(static_cast<unsigned char>(name[0]))};
        return;
    }
    const auto known = std::ranges::find(kNames, name, &std::pair<std::string_view, Key>::first);
    // Names match exactly, so "escape" is unknown. Fail must not return, because the next line
    // reads the entry found.
    if (known == std::end(kNames)) value.Fail("unknown key \"" + name + "\"");
    out = known->second;
}

Vec2 Input::MousePosition() {
    return InputState::current->mouse;
}

bool Input::GetMouseButton(MouseButton button) {
    return InputState::current->buttons[static_cast<int>(button)].held;
}

bool Input::GetMouseButtonDown(MouseButton button) {
    return InputState::current->buttons[static_cast<int>(button)].down;
}

bool Input::GetMouseButtonUp(MouseButton button) {
    return InputState::current->buttons[static_cast<int>(button)].up;
}

Vec2 Input::ScrollDelta() {
    return InputState::current->scroll;
}

std::span<const Touch> Input::Touches() {
    // A view of the state's own list, which the next BeginFrame changes; copy what must last
    // longer.
    return InputState::current->touches;
}

bool Input::GetKey(Key key) {
    return std::ranges::count(InputState::current->keysHeld, key) > 0;
}

bool Input::GetKeyDown(Key key) {
    return std::ranges::count(InputState::current->keysDown, key) > 0;
}

bool Input::GetKeyUp(Key key) {
    return std::ranges::count(InputState::current->keysUp, key) > 0;
}

bool Input::GetKeyRepeat(Key key) {
    // The list includes the first press as well as the repeats.
    return std::ranges::count(InputState::current->keysRepeated, key) > 0;
}

void Input::SetTextInput(bool on) {
    InputState::current->source.SetTextInput(on);
}

const std::string& Input::TypedText() {
    return InputState::current->typed;
}

}  // namespace qb
