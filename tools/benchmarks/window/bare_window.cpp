// The least that a game can show: a window painted in software with 400 sprites, once, then left still. The
// window measurement compares the game with it.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 400;
constexpr int kSpriteSide = 64;
constexpr int kSeed = 7;

// The caller owns the surface and has to free it.
SDL_Surface* MakeSprite() {
    SDL_Surface* sprite =
        SDL_CreateRGBSurfaceWithFormat(0, kSpriteSide, kSpriteSide, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(sprite->pixels);
    constexpr int kRadius = kSpriteSide / 2;
    for (int y = 0; y < kSpriteSide; ++y)
        for (int x = 0; x < kSpriteSide; ++x) {
            const int dx = x - kRadius, dy = y - kRadius;
            // The edge is left out: at x = 32, y = 0 the sum is 1024, which is not below 32 * 32,
            // while y = 1 gives 961 and is inside.
            const bool inside = dx * dx + dy * dy < kRadius * kRadius;
            // The pitch is in bytes and a pixel takes four, hence the division. The blue byte
            // grows from 96 at x = 0 to 96 + 126 = 222 at x = 63, so it does not spill into green.
            // Zero is fully transparent.
            pixels[y * sprite->pitch / 4 + x] = inside ? 0xffe04060u + static_cast<Uint32>(x * 2) : 0;
        }
    SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
    return sprite;
}

void Paint(SDL_Window* window, SDL_Surface* sprite) {
    // Asked for on each paint, because SDL drops the old surface when the window is resized. It
    // belongs to the window and must not be freed.
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 30, 20, 60));
    // Seeding again puts the sprites in the same places when the window is repainted.
    std::srand(kSeed);
    for (int i = 0; i < kSprites; ++i) {
        // The largest x is 540 - 64 - 1 = 475, so a sprite ends inside the window. A blit takes
        // just the position from this rectangle, so its size can stay zero.
        SDL_Rect at{std::rand() % (kWidth - kSpriteSide), std::rand() % (kHeight - kSpriteSide), 0, 0};
        SDL_BlitSurface(sprite, nullptr, screen, &at);
    }
    SDL_UpdateWindowSurface(window);
}

}  // namespace

int main() {
    // Set before anything else, so that it holds by the time SDL chooses how to show the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          kWidth, kHeight, SDL_WINDOW_SHOWN);
    if (!window) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* sprite = MakeSprite();
    Paint(window, sprite);
    // Sleeps until an event comes, so a still window takes next to no processor time. A failed
    // wait ends the loop as well.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            Paint(window, sprite);
    }
    SDL_FreeSurface(sprite);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
