#include "platform/drawing/lettering.h"

#include "engine/render/draw_list.h"

namespace qb::platform {
namespace {

Coverage Padded(const Coverage& letters, Vec2i margin) {
    Coverage padded{letters.size + 2 * margin};
    padded.values.resize(static_cast<size_t>(padded.size.x) * padded.size.y);
    for (int y = 0; y < letters.size.y; ++y) {
        std::copy_n(letters.values.data() + y * letters.size.x, letters.size.x,
                    padded.values.data() + (y + margin.y) * padded.size.x + margin.x);
    }
    return padded;
}

// A pen that stamps a disc, drawn out downward by `drop`, as 255 times the depth inside it in pixels.
struct Pen {
    Pen(float radius, float drop) : reach(static_cast<int>(std::ceil(radius + drop))) {
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const Vec2 offset(x, y);
                const int depth = RoundToInt((radius - Distance(offset, {0, std::clamp(offset.y, 0.f, drop)})) * 255);
                if (depth > -255) dots.push_back({{x, y}, depth});
            }
        }
    }

    struct Dot {
        Vec2i offset;
        int depth;
    };
    int reach;
    std::vector<Dot> dots;
};

// `letters` must have a blank margin wider than the pen's reach.
Coverage Widened(const Coverage& letters, const Pen& pen) {
    Coverage wide = letters;
    const int width = letters.size.x;
    for (int at = 0; at < std::ssize(letters.values); ++at) {
        const uint8_t* here = &letters.values[at];
        const bool onEdge = *here > 0 && (here[-1] & here[1] & here[-width] & here[width]) != 255;
        if (!onEdge) continue;
        for (const auto& [offset, depth] : pen.dots) {
            uint8_t& value = wide.values[at + offset.y * width + offset.x];
            value = static_cast<uint8_t>(std::clamp<int>(depth + *here, value, 255));
        }
    }
    return wide;
}

Pixel Scaled(Pixel pixel, uint32_t cover) {
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8) result |= (pixel >> shift & 0xFF) * cover / 255 << shift;
    return result;
}

}  // namespace

Bitmap Letter(const TextLine& line, float emPixels, GlyphSource& glyphs) {
    const Pen pen(std::max(line.outline, 0.f) * emPixels, std::max(line.shadow, 0.f) * emPixels);
    const Coverage letters = Padded(glyphs.Rasterize(line.text, emPixels), Vec2i(pen.reach + 1));
    const Coverage outline = pen.reach > 0 ? Widened(letters, pen) : letters;
    const Pixel fillColor = ToPixel(line.color);
    const Pixel outlineColor = pen.reach > 0 ? ToPixel(line.outlineColor) : 0;

    const Bitmap bitmap = Bitmap::Transparent(letters.size);
    Pixel* pixels = bitmap.Row(0);
    for (size_t at = 0; at < letters.values.size(); ++at) {
        const uint32_t fill = letters.values[at], around = outline.values[at];
        if (around > 0) pixels[at] = Scaled(fillColor, fill) + Scaled(outlineColor, around * (255 - fill) / 255);
    }
    return bitmap;
}

}  // namespace qb::platform
