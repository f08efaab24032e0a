/*
 * Paints the last presented picture into memory on request, either as a window would at that
 * moment or settled for a screenshot, and writes bitmaps as PNG files. `Present` merely stores the
 * picture.
 */
#include "platform/sdl/offscreen_display.h"

#include <SDL_image.h>

#include "engine/render/sprite_index.h"
#include "platform/sdl/sdl_handle.h"

namespace qb::platform {

OffscreenDisplay::OffscreenDisplay(Vec2i size)
    : size(size), sprites(SpriteIndex::Load(QUILLBERRY_BAKED_DIR)), typeface(QUILLBERRY_BAKED_DIR) {
    picture.Begin(size, kBlack);
}

// When the plan reports no change, the painter is not run and the list is empty.
std::vector<PixelRect> OffscreenDisplay::PaintFrame() {
    return planner.Plan(picture) ? painter.Paint(planner) : std::vector<PixelRect>();
}

const Bitmap& OffscreenDisplay::Screenshot() {
    // The second plan of a picture finds every size steady.
    const bool changed = planner.Plan(picture);
    planner.Plan(picture);
    if (changed) painter.Paint(planner);
    return painter.Canvas();
}

void OffscreenDisplay::SavePng(const std::filesystem::path& file) {
    platform::SavePng(Screenshot(), file);
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // A bare name such as `shot.png` has no parent, and there is no folder to make from an empty
    // path.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const auto surface = SurfaceOver(bitmap, SDL_PIXELFORMAT_XRGB8888);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        ThrowSdlError("Cannot save " + file.string());
}

}  // namespace qb::platform
