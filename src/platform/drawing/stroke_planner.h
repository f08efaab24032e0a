#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "platform/drawing/aging_cache.h"
#include "platform/drawing/stroke.h"

namespace qb {
class SpriteIndex;
}

namespace qb::platform {

class GlyphSource;

// Chooses the pixels for each quad. One that has the size it had a frame ago is "steady": it snaps to whole
// pixels and gets a copy made at that very size, which is sharp and quick to draw. One whose size is changing
// is resampled from the nearest halving, so that it grows smoothly and leaves no copies behind.
class StrokePlanner {
public:
    StrokePlanner(const SpriteIndex& sprites, GlyphSource& glyphs) : sprites(sprites), glyphs(glyphs) {}

    // False, at the cost of a comparison, when the strokes are those of the last call.
    bool Plan(const DrawList& picture);

    const std::vector<Stroke>& Strokes() const { return strokes; }
    Vec2i Size() const { return planned.ScreenSize(); }
    Pixel Background() const { return ToPixel(planned.Background().WithAlpha(1)); }

private:
    void Add(const Quad& quad);
    bool IsSteady(uint64_t picture, const Affine& place);
    void ChooseSprite(const Quad& quad, Stroke& stroke);
    void ChooseLettering(const TextLine& line, Stroke& stroke);
    void ChooseHalving(const Quad& quad, Stroke& stroke);
    Bitmap Halving(Sprite sprite, int level);
    void ReleaseUnused();

    const SpriteIndex& sprites;
    GlyphSource& glyphs;
    DrawList planned;
    std::vector<Stroke> strokes;
    bool allSteady = false;
    std::vector<uint64_t> sizes, lastSizes;
    AgingCache<Bitmap> bitmaps;
    std::unordered_map<uint64_t, PixelRect> inkBounds;  // of each halving
};

}  // namespace qb::platform
