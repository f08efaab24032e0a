#pragma once

#include <chrono>
#include <optional>

#include "engine/services/input_source.h"
#include "platform/drawing/stroke_planner.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_handle.h"
#include "platform/sdl/sdl_typeface.h"
#include "platform/sdl/window_settings.h"

namespace qb::platform {

// The game's resizable desktop window, and the input that comes to it.
class SdlWindow final : public Display, public InputSource {
public:
    // Throws, with a line fit for the player, when there is no display.
    SdlWindow(const WindowSettings& settings, const std::filesystem::path& bakedFolder);

    Vec2i Size() const override { return pixelSize; }
    const SpriteIndex& Sprites() const override { return sprites; }
    Typeface& Font() override { return typeface; }
    bool IsVisible() const override { return visible; }
    void Present(const DrawList& picture) override;

    void Poll(std::deque<InputEvent>& events) override;
    void SetTextInput(bool on) override;

    int RefreshRate() const;
    void KeepScreenAwake(bool awake);
    // Sleeps until there is something to poll, at most for `limit`.
    void WaitForEvents(std::chrono::milliseconds limit);

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void Open(const WindowSettings& settings);
    void SetIcon(Sprite icon);
    void ReadSize();

    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateWindow(const SDL_WindowEvent& event);
    std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& event);
    Vec2 ToPixels(int windowX, int windowY) const;

    Video video;
    const SpriteIndex& sprites;
    SdlTypeface typeface;
    StrokePlanner planner{sprites, typeface};
    SdlHandle<SDL_Window> window;
    std::unique_ptr<Presenter> presenter;

    // They differ on a scaled desktop.
    Vec2i windowSize{1}, pixelSize{1};
    bool visible = true, exposed = true;
    std::vector<std::optional<SDL_FingerID>> fingers;  // by the game's finger number
};

}  // namespace qb::platform
