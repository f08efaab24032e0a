#pragma once

#include "platform/drawing/software_painter.h"
#include "platform/drawing/stroke_planner.h"
#include "platform/sdl/sdl_typeface.h"

namespace qb::platform {

// A screen in memory, for screenshots; it needs no window system. It paints only when asked, so a game runs
// on it nearly as fast as on no screen.
class OffscreenDisplay final : public Display {
public:
    // With the art of this build.
    explicit OffscreenDisplay(Vec2i size);

    Vec2i Size() const override { return size; }
    const SpriteIndex& Sprites() const override { return sprites; }
    Typeface& Font() override { return typeface; }
    bool IsVisible() const override { return visible; }
    void Present(const DrawList& next) override { picture = next; }

    // Does the work that a window does for the last frame, and returns the regions that had to be painted.
    std::vector<PixelRect> PaintFrame();
    // The last frame as a window shows it once nothing moves. The pixels change with the next painting.
    const Bitmap& Screenshot();
    void SavePng(const std::filesystem::path& file);

    Vec2i size;
    bool visible = true;

private:
    const SpriteIndex& sprites;
    SdlTypeface typeface;
    StrokePlanner planner{sprites, typeface};
    SoftwarePainter painter;
    DrawList picture;
};

// Leaves out the alpha channel, and makes the file's folder if need be. Throws on failure.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace qb::platform
