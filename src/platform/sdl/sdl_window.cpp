/*
 * Opens the game's window, chooses how it is painted and shows pictures in it. The constructor
 * tries the GPU if asked to or if a graphics device is present, and otherwise, or when that fails,
 * starts again with the software presenter. The window stays hidden until presenter and icon are
 * in place. `exposed` makes the next `Present` repaint even an unchanged picture.
 */
#include "platform/sdl/sdl_window.h"

#include "engine/render/sprite_index.h"
#include "platform/drawing/atlas_file.h"

namespace qb::platform {
namespace {

constexpr Vec2i kPhoneSize{540, 960};
constexpr int kSmallestSide = 160;
constexpr int kUsualRefreshRate = 60;

// Keeps the phone's shape: a usable height of 768 leaves 728 below the title bar and gives a width
// of 409. The height stays between 480 and 960.
Vec2i SizeForDesktop() {
    constexpr int kTitleBar = 40;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPhoneSize;
    const int height = std::clamp(desktop.h - kTitleBar, kPhoneSize.y / 2, kPhoneSize.y);
    return {height * kPhoneSize.x / kPhoneSize.y, height};
}

// Asking OpenGL itself would load all of it, which is slow and stays in memory.
bool HasGraphicsCard() {
    std::error_code error;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidia0", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, error); });
}

// Divides the alpha back out, since SDL expects icons with straight alpha: a channel of 64 under
// alpha 128 becomes 127. `channel` runs only when alpha is not 0, which would be its divisor.
Pixel Unpremultiplied(Pixel pixel) {
    const Pixel alpha = pixel >> 24;
    const auto channel = [&](int shift) { return (pixel >> shift & 0xFF) * 255 / alpha << shift; };
    return alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

SdlWindow::Video::Video() {
    // Left to itself, SDL falls back to drivers that show nothing. The environment's own choice still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Otherwise each touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");
    // SDL may begin with text input switched on; here it waits for `SetTextInput`.
    SDL_StopTextInput();
}

SdlWindow::SdlWindow(const WindowSettings& settings, const std::filesystem::path& bakedFolder)
    : sprites(SpriteIndex::Load(bakedFolder)), typeface(bakedFolder) {
    const bool wantsGpu = settings.renderer == RendererChoice::Gpu;
    if (wantsGpu || (settings.renderer == RendererChoice::Auto && HasGraphicsCard())) {
        Open(settings);
        // An explicit choice of the GPU accepts emulated OpenGL, the automatic one does not.
        presenter = MakeGpuPresenter(*window, wantsGpu);
    }
    if (!presenter) {
        // Replaces the window of a failed GPU attempt, whose renderer is already destroyed by now.
        Open(settings);
        presenter = MakeSoftwarePresenter(*window);
    }
    SetIcon(sprites.Find(settings.icon));
    SDL_ShowWindow(window.get());
    ReadSize();
}

void SdlWindow::Open(const WindowSettings& settings) {
    const Vec2i size = settings.size.value_or(SizeForDesktop());
    window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) ThrowSdlError("Cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
}

void SdlWindow::SetIcon(Sprite icon) {
    if (!icon) return;
    const Bitmap source = ReadSprite(sprites.PageOf(icon), icon.Info());
    const Bitmap straight = Bitmap::Transparent(source.size);
    for (int y = 0; y < source.size.y; ++y) {
        std::transform(source.Row(y), source.Row(y) + source.size.x, straight.Row(y), Unpremultiplied);
    }
    // SDL makes its own copy of the icon, so the bitmap may go when this method returns.
    SDL_SetWindowIcon(window.get(), SurfaceOver(straight, SDL_PIXELFORMAT_ARGB8888).get());
}

void SdlWindow::ReadSize() {
    SDL_GetWindowSize(window.get(), &windowSize.x, &windowSize.y);
    SDL_GetWindowSizeInPixels(window.get(), &pixelSize.x, &pixelSize.y);
    exposed = true;
}

void SdlWindow::Present(const DrawList& picture) {
    // The plan has to come first in this test: it must run even when `exposed` is set, because the
    // presenter draws the strokes it leaves in the planner.
    if (planner.Plan(picture) || exposed) presenter->Show(planner, exposed);
    exposed = false;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // SDL reports an unknown rate as 0, and a failed query leaves the 0 from above.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void SdlWindow::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlWindow::WaitForEvents(std::chrono::milliseconds limit) {
    // With a null event SDL leaves what arrived in the queue, for `Poll` to fetch.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

}  // namespace qb::platform
