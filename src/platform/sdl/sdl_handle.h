/*
 * Gives SDL's C objects owning handles and puts the engine's bitmaps and rectangles into SDL's
 * terms.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/drawing/bitmap.h"

namespace qb::platform {

// The pointer's type picks the matching release function. The overload for `char` is for text that
// SDL allocated, such as the clipboard's.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

// Reads SDL's latest error, so call it before any other SDL call can replace that.
[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

inline SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y};
}

// The stride counts pixels and SDL wants bytes: 100 pixels of 4 bytes make 400.
inline int Pitch(const Bitmap& bitmap) {
    return bitmap.stride * static_cast<int>(sizeof(Pixel));
}

// A surface over the bitmap's own pixels.
inline SdlHandle<SDL_Surface> SurfaceOver(const Bitmap& bitmap, SDL_PixelFormatEnum format) {
    // SDL copies no pixels here, so the bitmap must outlive the surface.
    return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.Row(0), bitmap.size.x, bitmap.size.y, SDL_BITSPERPIXEL(format), Pitch(bitmap), format));
}

}  // namespace qb::platform
