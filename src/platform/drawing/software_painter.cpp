/*
 * Repaints only the changed parts of a canvas cut into square tiles. Each Paint digests the plan's
 * strokes into one number per tile, compares it with the number from the time before, joins
 * changed neighbours in a row into regions and rasterizes the strokes there. DigestTiles must run
 * first, because it refills the tiles and row lists that the later steps read.
 */
#include "platform/drawing/software_painter.h"

#include "platform/drawing/hash.h"
#include "platform/drawing/rasterizer.h"
#include "platform/drawing/stroke_planner.h"

namespace qb::platform {
namespace {

constexpr int kTileSide = 32;

uint64_t Digest(const Stroke& stroke) {
    return Hash::Of(stroke.bitmapId, stroke.source.min, stroke.source.max, stroke.place.xAxis,
                    stroke.place.yAxis, stroke.place.origin, stroke.area.min, stroke.area.max, stroke.tint);
}

}  // namespace

void SoftwarePainter::UseCanvas(Bitmap pixels) {
    canvas = std::move(pixels);
    tileCount = (canvas.size + kTileSide - 1) / kTileSide;
    // The next Paint swaps these zeros into lastTiles, where they differ from practically every
    // real digest, so the whole canvas is painted.
    tiles.assign(static_cast<size_t>(tileCount.x) * tileCount.y, 0);
}

const std::vector<PixelRect>& SoftwarePainter::Paint(const StrokePlanner& plan) {
    if (canvas.size != plan.Size()) UseCanvas(Bitmap::Transparent(plan.Size()));
    DigestTiles(plan);
    FindDamage();
    for (const PixelRect& region : damage) PaintRegion(plan, region);
    return damage;
}

void SoftwarePainter::DigestTiles(const StrokePlanner& plan) {
    lastTiles.swap(tiles);
    tiles.assign(lastTiles.size(), Hash::Of(plan.Background()));
    rowStrokes.resize(tileCount.y);
    for (std::vector<int>& row : rowStrokes) row.clear();
    const std::vector<Stroke>& strokes = plan.Strokes();
    for (int index = 0; index < std::ssize(strokes); ++index) {
        const Stroke& stroke = strokes[index];
        const uint64_t digest = Digest(stroke);
        // The area's end is exclusive: a stroke that ends at pixel 32 stays in tile 0. An empty
        // area must not get here.
        const Vec2i first = stroke.area.min / kTileSide, last = (stroke.area.max - 1) / kTileSide;
        for (int y = first.y; y <= last.y; ++y) {
            rowStrokes[y].push_back(index);
            for (int x = first.x; x <= last.x; ++x) {
                uint64_t& tile = tiles[y * tileCount.x + x];
                // Chaining the digests makes the order of the strokes count, so swapping two
                // overlapping ones repaints their tiles.
                tile = Hash::Of(tile, digest);
            }
        }
    }
}

void SoftwarePainter::FindDamage() {
    damage.clear();
    for (int y = 0; y < tileCount.y; ++y) {
        bool inRun = false;
        for (int x = 0; x < tileCount.x; ++x) {
            const int index = y * tileCount.x + x;
            const bool changed = tiles[index] != lastTiles[index];
            const Vec2i corner = Vec2i(x, y) * kTileSide;
            if (changed && !inRun) damage.push_back({corner});
            if (changed) damage.back().max = glm::min(corner + kTileSide, canvas.size);
            inRun = changed;
        }
    }
}

void SoftwarePainter::PaintRegion(const StrokePlanner& plan, const PixelRect& region) const {
    const std::vector<Stroke>& strokes = plan.Strokes();
    const std::vector<int>& touching = rowStrokes[region.min.y / kTileSide];
    const auto hiding = std::find_if(touching.rbegin(), touching.rend(),
                                     [&](int index) { return Hides(strokes[index], region); });
    auto first = touching.begin();
    if (hiding != touching.rend()) {
        // A reverse iterator's base lies one past its element, so this steps back to the hiding
        // stroke itself, which must be painted too. It covers the region, so the background needs
        // no fill.
        first = std::prev(hiding.base());
    } else {
        for (int y = region.min.y; y < region.max.y; ++y) {
            std::fill_n(canvas.Row(y) + region.min.x, region.Size().x, plan.Background());
        }
    }
    std::for_each(first, touching.end(), [&](int index) { Rasterize(strokes[index], region, canvas); });
}

}  // namespace qb::platform
