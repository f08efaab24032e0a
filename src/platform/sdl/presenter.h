#pragma once

#include <memory>

struct SDL_Window;

namespace qb::platform {

class StrokePlanner;

// Gets planned strokes into a window.
class Presenter {
public:
    virtual ~Presenter() = default;
    // `exposed`: the window has lost what it showed.
    virtual void Show(const StrokePlanner& plan, bool exposed) = 0;
};

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window);
// Null when there is no OpenGL, or when it only runs on the processor and `evenEmulated` is false.
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window& window, bool evenEmulated);

}  // namespace qb::platform
