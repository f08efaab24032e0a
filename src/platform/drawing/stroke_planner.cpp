/*
 * Turns the quads of a picture into strokes, choosing for each a cached bitmap and its place on
 * the target. A sprite whose size was already in the last plan gets a copy made at its screen
 * size, and others are filtered from a halved bitmap; text is lettered at an exact or a rough
 * size. Plan swaps the lists of sizes before adding quads, since IsSteady searches the old list
 * while filling the new one, and sweeps the cache once the strokes have asked for their bitmaps.
 */
#include "platform/drawing/stroke_planner.h"

#include "platform/drawing/atlas_file.h"
#include "platform/drawing/hash.h"
#include "platform/drawing/lettering.h"
#include "platform/drawing/rasterizer.h"

namespace qb::platform {
namespace {

// Ages are in planned frames.
constexpr int kShortAge = 2;
constexpr int kLongAge = 600;
constexpr size_t kCacheBudget = 8 << 20;

constexpr float kLargestCopy = 3;  // screens
constexpr float kLargestShrink =
    1.75f;                         // beyond it, bilinear filtering skips detail and the next halving serves
constexpr float kSizeSteps = 16;   // to a pixel, when sizes are compared
constexpr float kLargestEm = 256;  // pixels
constexpr float kEmSteps = 4;      // to a pixel

// Rounds as the rasteriser fills: a pixel belongs to the shape that holds its centre.
Vec2 Snap(Vec2 point) {
    constexpr float kTieBreak = 0.49f;  // keeps float noise from parting edges that meet on a pixel's centre
    return glm::floor(point + kTieBreak);
}

// Snaps two opposite corners, not the side lengths, so that quads that share an edge still share
// it: a side from 10.3 to 20.6 runs from 10 to 21. Flips survive as negative sides.
Affine Snap(const Affine& place) {
    const Vec2 origin = Snap(place.origin);
    const Vec2 diagonal = Snap(place(kOne)) - origin;
    const bool quarterTurned = std::abs(place.xAxis.y) > std::abs(place.xAxis.x);
    const Vec2 across{diagonal.x, 0}, down{0, diagonal.y};
    return quarterTurned ? Affine{down, across, origin} : Affine{across, down, origin};
}

PixelRect Covered(const Affine& place, const Rect& clip) {
    const Rect bounds = BoundsOf(kWholePicture, place);
    // The smoothed edge of a turned stroke reaches half a pixel beyond its sides, about 0.71 at a
    // corner, so one pixel holds it.
    const float fringe = IsUpright(place) ? 0 : 1;
    const Rect visible = Intersection({bounds.min - fringe, bounds.max + fringe}, clip);
    return {Snap(visible.min), Snap(visible.max)};
}

Vec2 SideLengths(const Affine& place) {
    return {glm::length(place.xAxis), glm::length(place.yAxis)};
}

// The sprite's pixels for each of the screen's. A side slice goes by the axis along which it is not
// stretched.
float Shrink(const Quad& quad, const Affine& place) {
    // The lower limit of one pixel keeps a flat quad from dividing by zero.
    const Vec2 shrinks = quad.sprite.PixelSize() * quad.part.Size() / glm::max(SideLengths(place), 1.f);
    const auto isMiddle = [&](int axis) { return quad.part.min[axis] > 0 && quad.part.max[axis] < 1; };
    if (isMiddle(0) != isMiddle(1)) return isMiddle(0) ? shrinks.y : shrinks.x;
    return std::sqrt(shrinks.x * shrinks.y);
}

// Too little of a very large or very long picture is ever on the screen.
bool IsWorthCopying(Vec2 size, Vec2 screen) {
    const Vec2 screens = size / screen;
    const float area = screens.x * screens.y;
    // The sides count as well as the area: a strip four screens long and a tenth high has an area
    // of only 0.4, yet gets no copy. Nor does a picture that snaps to nothing.
    return area > 0 && std::max({area, screens.x, screens.y}) <= kLargestCopy;
}

void PlaceOneToOne(Stroke& stroke, Vec2 topLeft) {
    stroke.source = {kZero, stroke.bitmap.size};
    stroke.place = Affine::From(topLeft, 0, stroke.bitmap.size);
    stroke.oneToOne = true;
}

// Leaves out the blank margins, but for one pixel in which the filtered edge fades.
void Trim(Stroke& stroke, const PixelRect& ink) {
    const Rect kept = Intersection(stroke.source, {ink.min - 1, ink.max + 1});
    if (kept.Size().x < 1 || kept.Size().y < 1) return;
    const Vec2 whole = stroke.source.Size();
    // The place must shrink with the source, or the picture would stretch: keeping 25 to 75 of 100
    // pixels maps the unit square to 0.25 to 0.75 of the old one.
    stroke.place =
        stroke.place * Affine::From((kept.min - stroke.source.min) / whole, 0, kept.Size() / whole);
    stroke.source = kept;
}

}  // namespace

bool StrokePlanner::Plan(const DrawList& picture) {
    // An unchanged picture is planned again until its sizes are steady: the first plan records
    // them, the second finds them and makes the copies, and the third stops here.
    if (allSteady && picture.SamePicture(planned)) return false;
    planned = picture;
    allSteady = true;
    // IsSteady does a binary search in this list after the swap, so it must be sorted by then.
    std::ranges::sort(sizes);
    lastSizes.swap(sizes);
    sizes.clear();
    strokes.clear();
    for (const Quad& quad : picture.Quads()) Add(quad);
    ReleaseUnused();
    return true;
}

void StrokePlanner::Add(const Quad& quad) {
    // Quads have y running up and strokes have it running down. Flipping the screen alone would
    // leave the bitmap upside down, so the unit square is flipped too.
    const Affine flipScreen{kRight, kDown, {0, Size().y}};
    const Affine flipUnit{kRight, kDown, kUp};
    Stroke stroke{.place = flipScreen * quad.place * flipUnit, .tint = ToPixel(quad.color)};
    if (quad.blend == Blend::Additive) stroke.tint &= 0x00FFFFFF;
    if (quad.text) ChooseLettering(*quad.text, stroke);
    if (quad.sprite) ChooseSprite(quad, stroke);
    stroke.area = Covered(stroke.place, BoundsOf(quad.clip, flipScreen)).Within({{0, 0}, Size()});
    if (!stroke.area.IsEmpty()) strokes.push_back(std::move(stroke));
}

bool StrokePlanner::IsSteady(uint64_t picture, const Affine& place) {
    // Returns before allSteady is touched, so a turned sprite does not cause endless replanning.
    if (!IsUpright(place)) return false;
    // Rounding to a sixteenth of a pixel absorbs float noise: 100.02 and 100 both become 1600. The
    // size is recorded even when it is new, for the next plan to find.
    sizes.push_back(Hash::Of(picture, Vec2i(SideLengths(place) * kSizeSteps + 0.5f)));
    const bool steady = std::ranges::binary_search(lastSizes, sizes.back());
    allSteady &= steady;
    return steady;
}

void StrokePlanner::ChooseSprite(const Quad& quad, Stroke& stroke) {
    const uint64_t picture = Hash::Of(&quad.sprite.Info(), quad.part.min, quad.part.max);
    const Affine snapped = Snap(stroke.place);
    const Rect bounds = BoundsOf(kWholePicture, snapped);
    // The order matters: a picture too large to copy never reaches IsSteady, so it cannot hold
    // back allSteady.
    if (!IsWorthCopying(bounds.Size(), Size()) || !IsSteady(picture, stroke.place)) {
        ChooseHalving(quad, stroke);
        const auto [ink, isNew] = inkBounds.try_emplace(stroke.bitmapId);
        if (isNew) ink->second = stroke.bitmap.InkBounds();
        return Trim(stroke, ink->second);
    }

    // The key has the snapped sides but not the origin, so a sprite that moves without changing
    // size keeps its copy.
    stroke.bitmapId = Hash::Of(picture, Vec2i(snapped.xAxis), Vec2i(snapped.yAxis));
    stroke.bitmap = bitmaps.Get(stroke.bitmapId, [&] {
        Bitmap copy = Bitmap::Transparent(bounds.Size());
        // The copy is drawn without the tint, which is not in the key and is applied when the
        // stroke is painted.
        Stroke original{.place = {snapped.xAxis, snapped.yAxis, snapped.origin - bounds.min},
                        .area = {{0, 0}, copy.size}};
        ChooseHalving(quad, original);
        Rasterize(original, original.area, copy);
        copy.opaque = copy.HasOnlyOpaquePixels();
        return copy;
    });
    PlaceOneToOne(stroke, bounds.min);
}

void StrokePlanner::ChooseHalving(const Quad& quad, Stroke& stroke) {
    int level = 0;
    // A shrink of 5 goes to 2.5 and then 1.25, which gives level 2.
    for (float shrink = Shrink(quad, stroke.place); shrink > kLargestShrink; shrink /= 2) ++level;

    stroke.bitmapId = Hash::Of(&quad.sprite.Info(), level);
    stroke.bitmap = Halving(quad.sprite, level);
    const Vec2 size = stroke.bitmap.size;
    // The part's y runs up and the bitmap's rows run down: 0.75 to 1 of a bitmap 64 high becomes
    // rows 0 to 16.
    stroke.source = BoundsOf(quad.part, {{size.x, 0}, {0, -size.y}, {0, size.y}});
}

Bitmap StrokePlanner::Halving(Sprite sprite, int level) {
    const SpriteInfo& info = sprite.Info();
    // From level 2 on, the maker calls Get again for the level above, so the cache must allow
    // entries to be added while one is being made. Level 1 comes straight from the page, without
    // caching the full size.
    return bitmaps.Get(Hash::Of(&info, level), [&] {
        if (level == 0) return ReadSprite(sprites.PageOf(sprite), info);
        if (level == 1) return ReadSpriteHalved(sprites.PageOf(sprite), info);
        return Halving(sprite, level - 1).Halved();
    });
}

void StrokePlanner::ChooseLettering(const TextLine& line, Stroke& stroke) {
    const uint64_t picture = Hash::Of(std::hash<std::string>{}(line.text), ToPixel(line.color),
                                      ToPixel(line.outlineColor), line.outline, line.shadow);
    // The box is line.width ems wide and one em high, so this is one em square, with its origin in
    // the middle of the line.
    const Affine emSquare{stroke.place.xAxis / line.width, stroke.place.yAxis, stroke.place(Vec2(0.5f))};
    const float shown = glm::length(emSquare.yAxis);
    const bool plain = Distance(emSquare.xAxis, {shown, 0}) + Distance(emSquare.yAxis, {0, shown}) < 0.05f;
    // IsSteady comes last so that only text that could be shown exactly has its size recorded.
    const bool exact = plain && shown >= 1 && shown <= kLargestEm && IsSteady(picture, stroke.place);

    // Text whose size is changing makes do with sizes half an octave apart.
    const float em = exact ? std::round(shown * kEmSteps) / kEmSteps
                           : std::clamp(std::exp2(std::ceil(std::log2(shown) * 2) / 2), 8.f, kLargestEm);
    // With the rough sizes, text growing from 46 to 64 pixels keeps using the one bitmap of em 64.
    stroke.bitmapId = Hash::Of(picture, em);
    stroke.bitmap = bitmaps.Get(stroke.bitmapId, [&] { return Letter(line, em, glyphs); });
    const Vec2 size = stroke.bitmap.size;
    if (exact) return PlaceOneToOne(stroke, Snap(emSquare.origin - size / 2.f));
    stroke.source = {kZero, size};
    // Dividing by em gives the bitmap's size in ems, centred on the line: 320 by 96 pixels at em
    // 64 spans 5 by 1.5 ems, from -2.5 to 2.5 across, whatever size is shown.
    stroke.place = emSquare * Affine::From(-size / em / 2.f, 0, size / em);
}

void StrokePlanner::ReleaseUnused() {
    // A large screen may need the whole budget for what is on it.
    const size_t screenBytes = sizeof(Pixel) * Size().x * Size().y;
    // For a screen of 1920 by 1080 the limit is about 33 million bytes, beyond which the short age
    // applies.
    bitmaps.Sweep(bitmaps.Bytes() > kCacheBudget + 3 * screenBytes ? kShortAge : kLongAge);
}

}  // namespace qb::platform
