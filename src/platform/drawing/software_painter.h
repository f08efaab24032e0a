#pragma once

#include <vector>

#include "platform/drawing/stroke.h"

namespace qb::platform {

class StrokePlanner;

// Keeps a picture in memory up to date. The screen is cut into tiles, each with a digest of the strokes that
// touch it, and only the tiles whose digest has changed are painted again.
class SoftwarePainter {
public:
    // Paints there from now on, starting afresh, for as long as the plans have that size.
    void UseCanvas(Bitmap pixels);
    // Returns the regions that were painted.
    const std::vector<PixelRect>& Paint(const StrokePlanner& plan);
    // The alpha channel means nothing.
    const Bitmap& Canvas() const { return canvas; }

private:
    void DigestTiles(const StrokePlanner& plan);
    void FindDamage();
    void PaintRegion(const StrokePlanner& plan, const PixelRect& region) const;

    Bitmap canvas;
    Vec2i tileCount{0};
    std::vector<uint64_t> tiles, lastTiles;
    std::vector<PixelRect> damage;
    // For each row of tiles, in order, the strokes that touch it: a region lies in one row.
    std::vector<std::vector<int>> rowStrokes;
};

}  // namespace qb::platform
