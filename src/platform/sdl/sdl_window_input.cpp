/*
 * Turns SDL's events into the game's. `Poll` empties SDL's queue through `Translate`, which passes
 * windows, fingers and keys on to helpers; whatever the game has no use for comes back empty and
 * is dropped. Window events also update the size, the visibility and the repaint flag that
 * `Present` reads. Pointer positions come out in pixels, counted from the bottom left corner.
 */
#include "platform/sdl/sdl_window.h"

namespace qb::platform {
namespace {

using Type = InputEvent::Type;

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_LEFT: return Key::Left;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Codes up to SDLK_DELETE, 127, are characters and keep their number, so `a` becomes
        // `Key{97}`. Keys without a character have far larger codes and need a case above.
        default: return code <= SDLK_DELETE ? Key{code} : Key::None;
    }
}

bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.type == SDL_KEYDOWN;
    // Pasting counts only while text is being typed; at other times the same keys go on as
    // ordinary ones.
    if (pressed && IsPaste(event.keysym) && SDL_IsTextInputActive()) {
        const SdlHandle<char> pasted(SDL_GetClipboardText());
        return InputEvent{.type = Type::Text, .text = pasted.get()};
    }
    const Key key = ToKey(event.keysym.sym);
    if (key == Key::None) return std::nullopt;
    return InputEvent{.type = pressed ? Type::KeyDown : Type::KeyUp, .key = key};
}

}  // namespace

void SdlWindow::Poll(std::deque<InputEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (std::optional<InputEvent> translated = Translate(event)) events.push_back(std::move(*translated));
    }
}

void SdlWindow::SetTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::optional<InputEvent> SdlWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return InputEvent{Type::Close};
        case SDL_WINDOWEVENT: return TranslateWindow(event.window);
        case SDL_MOUSEMOTION: return InputEvent{Type::PointerMove, ToPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& click = event.button;
            if (click.button != SDL_BUTTON_LEFT && click.button != SDL_BUTTON_RIGHT) return std::nullopt;
            return InputEvent{click.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                              ToPixels(click.x, click.y),
                              click.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right};
        }
        // The wheel's movement travels in the field that holds the position for other events, and
        // may be a fraction.
        case SDL_MOUSEWHEEL: return InputEvent{Type::Scroll, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> SdlWindow::TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // No event goes to the game: `ReadSize` sets `exposed`, and the next `Present` repaints.
        case SDL_WINDOWEVENT_EXPOSED: ReadSize(); return std::nullopt;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Type::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Type::FocusLost};
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: visible = false; return InputEvent{Type::Pause};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // The window may have lost its contents while it was away, so it also needs a repaint.
        case SDL_WINDOWEVENT_RESTORED: visible = exposed = true; return InputEvent{Type::Resume};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> SdlWindow::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    if (event.type == SDL_FINGERDOWN) {
        // A finger's number is its index, so a lifted finger leaves an empty slot and the others
        // keep theirs. With 0 and 1 down, lifting 0 and touching again gives 2. Once all slots are
        // empty, numbering starts again from 0.
        if (std::ranges::count(fingers, std::optional<SDL_FingerID>()) == std::ssize(fingers))
            fingers.clear();
        fingers.emplace_back(event.fingerId);
    }
    const auto finger = std::ranges::find(fingers, std::optional(event.fingerId));
    // Movement or lifting of a finger whose landing was not recorded is ignored.
    if (finger == fingers.end()) return std::nullopt;

    // SDL gives touches as fractions of the window with y downwards: 0.25 in a window 960 pixels
    // high becomes 720 from the bottom.
    InputEvent result{.type = Type::PointerMove,
                      .position = Vec2(event.x, 1 - event.y) * Vec2(pixelSize),
                      .finger = static_cast<int>(finger - fingers.begin())};
    if (event.type == SDL_FINGERDOWN) result.type = Type::PointerDown;
    if (event.type == SDL_FINGERUP) {
        result.type = Type::PointerUp;
        finger->reset();
    }
    return result;
}

Vec2 SdlWindow::ToPixels(int windowX, int windowY) const {
    // Aims at the middle of the window's unit. In a 540 by 960 window with twice as many pixels
    // each way, (0, 0) becomes (0.5, 959.5) and then pixel (1, 1919).
    const Vec2 fromBottom{windowX + 0.5f, windowSize.y - windowY - 0.5f};
    return fromBottom * Vec2(pixelSize) / Vec2(windowSize);
}

}  // namespace qb::platform
