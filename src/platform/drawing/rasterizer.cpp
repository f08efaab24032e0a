#include "platform/drawing/rasterizer.h"

#include <array>

#include "platform/drawing/pixel_lanes.h"

namespace qb::platform {
namespace {

using namespace lanes;

constexpr Pixel kUntinted = 0xFFFFFFFF;
constexpr int kLongestRun = 256;
constexpr float kFixedOne = 65536;
constexpr float kFlattestSlope = 1e-9f;

QB_LANES Pixels Blended(Pixels top, Channels tint, Pixels bottom) {
    return Join(Over(Scale(Split(top), tint), Split(bottom)));
}

QB_HOT_LOOP void BlendRun(const Pixel* from, Pixel* to, int count, Pixel tint) {
    const Channels tints = Split(Pixels{} + tint);
    const Channels weights{ToWeight(tints.blueRed), ToWeight(tints.greenAlpha)};
    if (count < kCount) {
        for (int x = 0; x < count; ++x) to[x] = Blended(Pixels{from[x]}, weights, Pixels{to[x]})[0];
        return;
    }

    int x = 0;
    for (; x + kCount <= count; x += kCount) {
        const Pixels top = Load(from + x);
        if (AllZero(top)) continue;
        if (tint != kUntinted) {
            Store(to + x, Blended(top, weights, Load(to + x)));
        } else {
            Store(to + x, AllZero(~top >> 24) ? top : Join(Over(Split(top), Split(Load(to + x)))));
        }
    }
    if (x == count) return;

    // The last lanes overlap those that are done, and are blank there.
    const int last = count - kCount;
    const Pixels top = Load(from + last) & ~Pixels(Negative(kLane + (last - x)));
    if (!AllZero(top)) Store(to + last, Blended(top, weights, Load(to + last)));
}

struct Neighbours {
    Pixels left, right;
};

// Each lane's pixel at `at`, and the one to the right of it.
QB_LANES Neighbours Fetch(const Pixel* pixels, Ints at) {
    constexpr uint64_t kLeft = 0xFFFFFFFF;
    const auto pair = [pixels](int index) { return LoadPair(pixels + index); };
    const Pairs even{pair(at[0]), pair(at[2]), pair(at[4]), pair(at[6])};
    const Pairs odd{pair(at[1]), pair(at[3]), pair(at[5]), pair(at[7])};
    return {Pixels((even & kLeft) | odd << 32), Pixels(even >> 32 | (odd & ~kLeft))};
}

// Bilinear, from a bitmap at least two pixels wide. Positions are 16.16 fixed point; `to` needs room for
// `count` rounded up to whole lanes.
QB_HOT_LOOP void SampleRun(const Bitmap& bitmap, Vec2i start, Vec2i step, Pixel* to, int count) {
    const Pixel* pixels = bitmap.Row(0);
    const Pixel* pixelsBelow = bitmap.Row(std::min(1, bitmap.size.y - 1));
    const int stride = bitmap.stride;
    const Vec2i lastPair = glm::max(bitmap.size - 2, 0);
    const Vec2i last = (bitmap.size - 1) << 16;
    Ints us = start.x + kLane * step.x, vs = start.y + kLane * step.y;
    for (int x = 0; x < count; x += kCount, us += kCount * step.x, vs += kCount * step.y) {
        const Ints u = Clamp(us, last.x), v = Clamp(vs, last.y);
        const Ints column = AtMost(u >> 16, lastPair.x), row = AtMost(v >> 16, lastPair.y);
        const Ints at = row * stride + column;
        const auto [topLeft, topRight] = Fetch(pixels, at);
        const auto [bottomLeft, bottomRight] = Fetch(pixelsBelow, at);
        if (AllZero(topLeft | topRight | bottomLeft | bottomRight)) {
            Store(to + x, Pixels{});
            continue;
        }
        const Words across = Spread(Pixels((u - (column << 16)) >> 8));
        const Channels upper = Mix(Split(topLeft), Split(topRight), across);
        const Channels lower = Mix(Split(bottomLeft), Split(bottomRight), across);
        Store(to + x, Join(Mix(upper, lower, Spread(Pixels((v - (row << 16)) >> 8)))));
    }
}

// `weight` is 0 to 256.
Pixel Faded(Pixel pixel, Pixel weight) {
    constexpr Pixel kEven = 0x00FF00FF;
    return ((pixel & kEven) * weight >> 8 & kEven) | ((pixel >> 8 & kEven) * weight & ~kEven);
}

Bitmap TwoWide(const Bitmap& column) {
    Bitmap wide = Bitmap::Transparent({2, column.size.y});
    for (int y = 0; y < column.size.y; ++y) std::fill_n(wide.Row(y), 2, *column.Row(y));
    return wide;
}

// The outline of a turned stroke. Its sides are smoothed where they are the picture's own; between the slices
// of one picture they are hard, so that no seam shows.
class Outline {
public:
    Outline(const Stroke& stroke, const Affine& toUnit) : toUnit(toUnit) {
        for (int axis : {0, 1}) {
            pixelsAcross[axis] = 1 / glm::length(Vec2(toUnit.xAxis[axis], toUnit.yAxis[axis]));
            const float slope = toUnit.xAxis[axis];
            columnsAcross[axis] = std::abs(slope) < kFlattestSlope ? 1 / kFlattestSlope : 1 / slope;
            const float fringe = 0.5f / pixelsAcross[axis];
            const bool ownLow = stroke.source.min[axis] < 0.5f;
            const bool ownHigh =
                stroke.source.max[axis] > static_cast<float>(stroke.bitmap.size[axis]) - 0.5f;
            reach.min[axis] = ownLow ? -fringe : 0;
            reach.max[axis] = ownHigh ? 1 + fringe : 1;
        }
    }

    // Narrows the columns `from` to `to` to those that are touched in row `y`.
    void Narrow(int y, int& from, int& to) const {
        const Vec2 start = toUnit(Vec2(0, y) + 0.5f);
        for (int axis : {0, 1}) {
            const auto column = [&](float edge) {
                return static_cast<int>(
                    std::ceil(std::clamp((edge - start[axis]) * columnsAcross[axis], -1e6f, 1e6f)));
            };
            const int a = column(reach.min[axis]), b = column(reach.max[axis]);
            from = std::max(from, std::min(a, b));
            to = std::min(to, std::max(a, b));
        }
    }

    // The shape is convex, so the partly covered pixels of a run are at its ends.
    void Smooth(Pixel* run, int count, Vec2i first) const {
        int left = 0, right = count - 1;
        while (left < count && Fade(run[left], first + Vec2i(left, 0))) ++left;
        while (right > left && Fade(run[right], first + Vec2i(right, 0))) --right;
    }

private:
    bool Fade(Pixel& pixel, Vec2i at) const {
        const Vec2 unit = toUnit(Vec2(at) + 0.5f);
        float cover = 1;
        for (int axis : {0, 1}) {
            if (reach.min[axis] < 0) cover *= Clamp01((unit[axis] - reach.min[axis]) * pixelsAcross[axis]);
            if (reach.max[axis] > 1) cover *= Clamp01((reach.max[axis] - unit[axis]) * pixelsAcross[axis]);
        }
        pixel = Faded(pixel, static_cast<Pixel>(cover * 256));
        return cover < 1;
    }

    Affine toUnit;
    // From one side to the opposite one: straight across, and along a row.
    Vec2 pixelsAcross, columnsAcross;
    Rect reach;
};

void Blit(const Stroke& stroke, const PixelRect& area, const Bitmap& target) {
    const Vec2i offset(stroke.place.origin);
    const bool replaces = Hides(stroke, area);
    for (int y = area.min.y; y < area.max.y; ++y) {
        const Pixel* from = stroke.bitmap.Row(y - offset.y) + (area.min.x - offset.x);
        Pixel* to = target.Row(y) + area.min.x;
        if (replaces) {
            std::copy_n(from, area.Size().x, to);
        } else {
            BlendRun(from, to, area.Size().x, stroke.tint);
        }
    }
}

void Resample(const Stroke& stroke, const PixelRect& area, const Bitmap& target) {
    const Affine toUnit = stroke.place.Inverse();
    const Affine toSource = Affine::From(stroke.source.min - 0.5f, 0, stroke.source.Size()) * toUnit;
    // A sliver thinner than a pixel would overflow the fixed-point step.
    const Vec2i step(glm::clamp(toSource.xAxis, -1024.f, 1024.f) * kFixedOne);
    const bool turned = !IsUpright(stroke.place);
    const Outline outline(stroke, toUnit);
    const Bitmap bitmap = stroke.bitmap.size.x == 1 ? TwoWide(stroke.bitmap) : stroke.bitmap;

    std::array<Pixel, kLongestRun> run;
    for (int y = area.min.y; y < area.max.y; ++y) {
        int rowStart = stroke.area.min.x, rowEnd = stroke.area.max.x;
        if (turned) outline.Narrow(y, rowStart, rowEnd);
        const int from = std::max(rowStart, area.min.x), to = std::min(rowEnd, area.max.x);
        if (from >= to) continue;

        const Vec2i start(glm::clamp(toSource(Vec2(rowStart, y) + 0.5f), -8192.f, 8192.f) * kFixedOne);
        for (int x = from; x < to; x += kLongestRun) {
            const int count = std::min(kLongestRun, to - x);
            if (bitmap) {
                SampleRun(bitmap, start + step * (x - rowStart), step, run.data(), count);
            } else {
                std::fill_n(run.begin(), count, kUntinted);
            }
            if (turned) outline.Smooth(run.data(), count, {x, y});
            BlendRun(run.data(), target.Row(y) + x, count, stroke.tint);
        }
    }
}

}  // namespace

void Rasterize(const Stroke& stroke, const PixelRect& region, const Bitmap& target) {
    const PixelRect area = stroke.area.Within(region);
    if (area.IsEmpty()) return;
    if (stroke.oneToOne) return Blit(stroke, area, target);
    Resample(stroke, area, target);
}

bool Hides(const Stroke& stroke, const PixelRect& region) {
    return stroke.oneToOne && stroke.bitmap.opaque && stroke.tint == kUntinted &&
           stroke.area.Within(region) == region;
}

}  // namespace qb::platform
