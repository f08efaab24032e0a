/*
 * Colours a line's coverage in two layers, the bare letters in front and a widened copy of them
 * behind.
 */
#include "platform/drawing/lettering.h"

#include "engine/render/draw_list.h"

namespace qb::platform {
namespace {

Pixel Scaled(Pixel pixel, uint32_t cover) {
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8) result |= (pixel >> shift & 0xFF) * cover / 255 << shift;
    return result;
}

}  // namespace

Bitmap Letter(const TextLine& line, float emPixels, GlyphSource& glyphs) {
    const Coverage bare = glyphs.Rasterize(line.text, emPixels);
    const Coverage outline = bare.Widened(line.outline * emPixels, line.shadow * emPixels);
    Coverage letters = Coverage::Blank(outline.size);
    letters.Stamp(bare, (outline.size - bare.size) / 2);
    const Pixel fillColor = ToPixel(line.color);
    // Equal sizes are taken to mean no outline; without the 0, the outline colour would show
    // through the letters' soft edges.
    const Pixel outlineColor = outline.size == bare.size ? 0 : ToPixel(line.outlineColor);

    Bitmap bitmap = Bitmap::Transparent(letters.size);
    Pixel* pixels = bitmap.Row(0);
    for (size_t at = 0; at < letters.values.size(); ++at) {
        const uint32_t fill = letters.values[at], around = outline.values[at];
        // The outline gets only what the fill leaves, at most 155 where the fill is 100, so no
        // channel's sum exceeds 255 and spills into the next.
        if (around > 0)
            pixels[at] = Scaled(fillColor, fill) + Scaled(outlineColor, around * (255 - fill) / 255);
    }
    return bitmap;
}

}  // namespace qb::platform
