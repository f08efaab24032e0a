#include "platform/drawing/software_painter.h"
#include "platform/drawing/stroke_planner.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_handle.h"

namespace qb::platform {
namespace {

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window& window) : window(window) {}

    void Show(const StrokePlanner& plan, bool exposed) override {
        SDL_Surface* screen = SDL_GetWindowSurface(&window);
        if (!screen) return;
        const bool direct =
            screen->format->format == SDL_PIXELFORMAT_XRGB8888 && Vec2i(screen->w, screen->h) == plan.Size();
        // Painting straight into the window saves a copy. SDL replaces its pixels when it is resized.
        const void* target = direct ? screen->pixels : nullptr;
        if (exposed || target != windowPixels)
            painter.UseCanvas(direct ? PixelsOf(*screen) : Bitmap::Transparent(plan.Size()));
        windowPixels = target;

        rects.clear();
        for (const PixelRect& region : painter.Paint(plan)) rects.push_back(ToSdl(region));
        if (rects.empty()) return;
        if (!direct) CopyTo(*screen);
        SDL_UpdateWindowSurfaceRects(&window, rects.data(), static_cast<int>(rects.size()));
    }

private:
    static Bitmap PixelsOf(const SDL_Surface& surface) {
        return {{static_cast<Pixel*>(surface.pixels), [](Pixel*) {}},
                {surface.w, surface.h},
                surface.pitch / static_cast<int>(sizeof(Pixel))};
    }

    // Each blit also trims its rectangle to the window.
    void CopyTo(SDL_Surface& screen) {
        const auto canvas = SurfaceOver(painter.Canvas(), SDL_PIXELFORMAT_XRGB8888);
        for (SDL_Rect& rect : rects) SDL_BlitSurface(canvas.get(), &rect, &screen, &rect);
    }

    SDL_Window& window;
    SoftwarePainter painter;
    const void* windowPixels = nullptr;  // those that are being painted, if any
    std::vector<SDL_Rect> rects;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window) {
    // Otherwise SDL loads OpenGL just to copy the pixels, at a cost of some 90 MiB. Only X11 can do without.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(&window)) ThrowSdlError("Cannot draw in the window");
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace qb::platform
