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

QB_LANES Channels WeightsOf(Pixel tint) {
    const Channels tints = Split(Pixels{} + tint);
    return {ToWeight(tints.blueRed), ToWeight(tints.greenAlpha)};
}

QB_LANES void BlendLanes(Pixels top, Pixel tint, Channels weights, Pixel* to) {
    if (AllZero(top)) return;
    if (tint != kUntinted) {
        Store(to, Blended(top, weights, Load(to)));
    } else {
        Store(to, AllZero(~top >> 24) ? top : Join(Over(Split(top), Split(Load(to)))));
    }
}

// Lanes below `done` are left out: they overlap lanes that are blended already.
QB_LANES void BlendLastLanes(Pixels top, int done, Channels weights, Pixel* to) {
    top &= ~Pixels(Negative(kLane - done));
    if (!AllZero(top)) Store(to, Blended(top, weights, Load(to)));
}

QB_HOT_LOOP void BlendRun(const Pixel* from, Pixel* to, int count, Pixel tint) {
    const Channels weights = WeightsOf(tint);
    if (count < kCount) {
        for (int x = 0; x < count; ++x) to[x] = Blended(Pixels{from[x]}, weights, Pixels{to[x]})[0];
        return;
    }

    int x = 0;
    for (; x + kCount <= count; x += kCount) BlendLanes(Load(from + x), tint, weights, to + x);
    if (x == count) return;

    const int last = count - kCount;
    BlendLastLanes(Load(from + last), x - last, weights, to + last);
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

// What bilinear filtering needs of a bitmap at least two pixels wide.
struct Source {
    explicit Source(const Bitmap& bitmap)
        : pixels(bitmap.Row(0)),
          pixelsBelow(bitmap.Row(std::min(1, bitmap.size.y - 1))),
          stride(bitmap.stride),
          lastPair(glm::max(bitmap.size - 2, 0)),
          last((bitmap.size - 1) << 16) {}

    const Pixel* pixels;
    const Pixel* pixelsBelow;
    int stride;
    Vec2i lastPair, last;
};

QB_LANES Pixels Filtered(Neighbours upper, Neighbours lower, Words across, Words down) {
    if (AllZero(upper.left | upper.right | lower.left | lower.right)) return Pixels{};
    return Join(Mix(Mix(Split(upper.left), Split(upper.right), across),
                    Mix(Split(lower.left), Split(lower.right), across), down));
}

// The weight of the second of two pixels at 16.16 fixed-point position `u`, whose first is at `first`.
QB_LANES Words Beyond(Ints u, Ints first) {
    return Spread(Pixels((u - (first << 16)) >> 8));
}

// Each lane's pixel at 16.16 fixed-point position `us`, `vs`.
struct AnyWay {
    QB_LANES Pixels operator()(Ints us, Ints vs) const {
        const Ints u = Clamp(us, source.last.x), v = Clamp(vs, source.last.y);
        const Ints column = AtMost(u >> 16, source.lastPair.x), row = AtMost(v >> 16, source.lastPair.y);
        const Ints at = row * source.stride + column;
        return Filtered(Fetch(source.pixels, at), Fetch(source.pixelsBelow, at), Beyond(u, column),
                        Beyond(v, row));
    }

    const Source& source;
};

// Each lane's pixel and the one after it, of those at `first` and on in a row, given the vector at `first`
// and that one pixel after it or, for two reads, a vector after it.
template <int kReads>
QB_LANES Neighbours Pick(Pixels pixels, Pixels next, Pixels lane) {
    if constexpr (kReads == 1) {
        return {__builtin_shuffle(pixels, lane), __builtin_shuffle(next, lane)};
    } else {
        return {__builtin_shuffle(pixels, next, lane), __builtin_shuffle(pixels, next, lane + 1)};
    }
}

// The same along one row, at most `kReads` pixels a lane, either way: then the lanes' pixels lie within
// `kReads` lanes of pixels in a row, plus one, which are read at once.
template <int kReads>
struct AlongRow {
    QB_LANES AlongRow(const Source& source, int v, bool backward) : source(source), backward(backward) {
        const Ints vs = Clamp(Ints{} + v, source.last.y);
        const Ints row = AtMost(vs >> 16, source.lastPair.y);
        down = Beyond(vs, row);
        offset = row[0] * source.stride;
        upper = source.pixels + offset;
        lower = source.pixelsBelow + offset;
    }

    QB_LANES Pixels operator()(Ints us, Ints /*vs*/) const {
        const Ints u = Clamp(us, source.last.x);
        const Ints column = AtMost(u >> 16, source.lastPair.x);
        const int first = backward ? column[kCount - 1] : column[0];
        if (first + kReads * kCount >= source.lastPair.x + 2) {
            const Ints at = offset + column;
            return Filtered(Fetch(source.pixels, at), Fetch(source.pixelsBelow, at), Beyond(u, column), down);
        }
        constexpr int kSecond = kReads == 1 ? 1 : kCount;
        const Pixels top = Load(upper + first), topNext = Load(upper + first + kSecond);
        const Pixels bottom = Load(lower + first), bottomNext = Load(lower + first + kSecond);
        if (AllZero(top | topNext | bottom | bottomNext)) return Pixels{};
        const Pixels lane = Pixels(column - first);
        return Filtered(Pick<kReads>(top, topNext, lane), Pick<kReads>(bottom, bottomNext, lane),
                        Beyond(u, column), down);
    }

    const Source& source;
    bool backward;
    Words down;
    int offset;
    const Pixel* upper;
    const Pixel* lower;
};

// `to` needs room for `count` rounded up to whole lanes.
QB_HOT_LOOP void SampleRun(const Bitmap& bitmap, Vec2i start, Vec2i step, Pixel* to, int count) {
    const Source source(bitmap);
    const AnyWay sample{source};
    Ints us = start.x + kLane * step.x, vs = start.y + kLane * step.y;
    for (int x = 0; x < count; x += kCount, us += kCount * step.x, vs += kCount * step.y) {
        Store(to + x, sample(us, vs));
    }
}

// SampleRun and then BlendRun, without storing the run between them.
template <typename Sampler>
QB_LANES void SampleBlend(const Sampler& sample, Vec2i start, Vec2i step, Pixel* to, int count, Pixel tint) {
    const Channels weights = WeightsOf(tint);
    Ints us = start.x + kLane * step.x, vs = start.y + kLane * step.y;
    if (count < kCount) {
        const Pixels top = sample(us, vs);
        for (int x = 0; x < count; ++x) to[x] = Blended(Pixels{top[x]}, weights, Pixels{to[x]})[0];
        return;
    }

    int x = 0;
    for (; x + kCount <= count; x += kCount, us += kCount * step.x, vs += kCount * step.y) {
        BlendLanes(sample(us, vs), tint, weights, to + x);
    }
    if (x == count) return;

    const int last = count - kCount, back = x - last;
    BlendLastLanes(sample(us - back * step.x, vs - back * step.y), back, weights, to + last);
}

QB_HOT_LOOP void SampleBlendRun(const Bitmap& bitmap, Vec2i start, Vec2i step, Pixel* to, int count,
                                Pixel tint) {
    const Source source(bitmap);
    if (step.y == 0 && std::abs(step.x) <= 1 << 16) {
        return SampleBlend(AlongRow<1>(source, start.y, step.x < 0), start, step, to, count, tint);
    }
    if (step.y == 0 && std::abs(step.x) <= 2 << 16) {
        return SampleBlend(AlongRow<2>(source, start.y, step.x < 0), start, step, to, count, tint);
    }
    SampleBlend(AnyWay{source}, start, step, to, count, tint);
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
            const Vec2i first = start + step * (x - rowStart);
            if (bitmap && !turned) {
                SampleBlendRun(bitmap, first, step, target.Row(y) + x, count, stroke.tint);
                continue;
            }
            if (bitmap) {
                SampleRun(bitmap, first, step, run.data(), count);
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
