// Loaded with LD_PRELOAD into a program that shows pictures through SDL. It writes one line to the file named
// by PRESENT_PROBE_FILE for each picture shown: the milliseconds since PRESENT_PROBE_START, the time in
// nanoseconds since 1970 (`date +%s%N`) just before the program was started.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double MillisecondsSinceStart() {
    static const double start = [] {
        const char* text = std::getenv("PRESENT_PROBE_START");
        return text ? std::strtod(text, nullptr) : 0.0;
    }();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) - start) / 1e6;
}

void Record() {
    static std::FILE* file = [] {
        const char* name = std::getenv("PRESENT_PROBE_FILE");
        return name ? std::fopen(name, "w") : nullptr;
    }();
    if (!file) return;
    std::fprintf(file, "%.1f\n", MillisecondsSinceStart());
    std::fflush(file);
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const int result = next(window);
    Record();
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto next = Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = next(window, rects, count);
    Record();
    return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    next(renderer);
    Record();
}
}
