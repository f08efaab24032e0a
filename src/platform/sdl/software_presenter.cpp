#include "platform/drawing/software_painter.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_handle.h"

namespace qb::platform {
namespace {

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window& window) : window(window) {}

    void Show(const StrokePlanner& plan, bool exposed) override {
        rects.clear();
        for (const PixelRect& region : painter.Paint(plan)) rects.push_back(ToSdl(region));
        if (exposed) rects = {ToSdl({{0, 0}, painter.Canvas().size})};

        const auto canvas = SurfaceOver(painter.Canvas(), SDL_PIXELFORMAT_XRGB8888);
        SDL_Surface* screen = SDL_GetWindowSurface(&window);
        if (rects.empty() || !canvas || !screen) return;
        // Each blit also trims its rectangle to the window.
        for (SDL_Rect& rect : rects) SDL_BlitSurface(canvas.get(), &rect, screen, &rect);
        SDL_UpdateWindowSurfaceRects(&window, rects.data(), static_cast<int>(rects.size()));
    }

private:
    SDL_Window& window;
    SoftwarePainter painter;
    std::vector<SDL_Rect> rects;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window) {
    // Otherwise SDL loads OpenGL just to copy the pixels, at a cost of some 90 MiB. Only X11 can do without.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(&window)) ThrowSdlError("Cannot draw in the window");
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace qb::platform
