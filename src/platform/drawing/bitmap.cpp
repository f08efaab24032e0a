/*
 * Makes, views and halves premultiplied bitmaps. Halving turns each block of two by two pixels
 * into its rounded mean: HalveInto picks the pairs of rows, and HalveRows takes as many columns as
 * it can in vector lanes and the rest through Average. An odd last row or column is paired with
 * itself.
 */
#include "platform/drawing/bitmap.h"

#include <cmath>

#include "platform/drawing/pixel_lanes.h"

namespace qb::platform {
namespace {

// Sums two channels at once in 16-bit fields, where four times 255 plus the rounding, 1022, cannot
// spill into the neighbour. The mask after the shift removes bits that slid down from the upper
// field. Values 1, 2, 2, 2 give (7 + 2) >> 2 = 2.
Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr Pixel kEven = 0x00FF00FF, kRounding = 0x00020002;
    const auto channels = [&](int shift) {
        const Pixel sum =
            (a >> shift & kEven) + (b >> shift & kEven) + (c >> shift & kEven) + (d >> shift & kEven);
        return ((sum + kRounding) >> 2 & kEven) << shift;
    };
    return channels(0) | channels(8);
}

// The mean of each block of four, in the lower half of each pair.
QB_LANES lanes::Words BlockMeans(lanes::Words upper, lanes::Words lower) {
    const lanes::Words columns = upper + lower;
    return (columns + lanes::Words(lanes::Pairs(columns) >> 32) + 2) >> 2;
}

QB_HOT_LOOP void HalveRows(const Pixel* upper, const Pixel* lower, int width, Pixel* to) {
    using namespace lanes;
    using FourPixels = Pixel __attribute__((vector_size(16)));
    int x = 0;
    for (; x + kCount <= width; x += kCount) {
        const Channels top = Split(Load(upper + x)), bottom = Split(Load(lower + x));
        const Pixels means =
            Join({BlockMeans(top.blueRed, bottom.blueRed), BlockMeans(top.greenAlpha, bottom.greenAlpha)});
        // Keeps the lower 32 bits of each pair, where BlockMeans left the mean.
        const auto packed = __builtin_convertvector(Pairs(means), FourPixels);
        std::memcpy(to + x / 2, &packed, sizeof packed);
    }
    for (; x < width; x += 2) {
        // At width 5 the last column is x = 4 and `right` is 4 too.
        const int right = std::min(x + 1, width - 1);
        to[x / 2] = Average(upper[x], upper[right], lower[x], lower[right]);
    }
}

}  // namespace

Pixel ToPixel(Color color) {
    const float alpha = Clamp01(color.a);
    const auto channel = [alpha](float value) {
        return static_cast<Pixel>(std::lround(Clamp01(value) * alpha * 255));
    };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

Bitmap Bitmap::Transparent(Vec2i size) {
    // The array starts zeroed, which is transparent black.
    const auto storage = std::make_shared<Pixel[]>(static_cast<size_t>(size.x) * size.y);
    return {{storage, storage.get()}, size, size.x};
}

Bitmap Bitmap::Part(Vec2i position, Vec2i partSize) const {
    // Shares ownership of the whole storage, so a part may outlive the bitmap it came from. The
    // bounds are not checked.
    return {{pixels, Row(position.y) + position.x}, partSize, stride, opaque};
}

Bitmap Bitmap::Halved() const {
    Bitmap half = Transparent((size + 1) / 2);
    HalveInto(half);
    return half;
}

void Bitmap::HalveInto(const Bitmap& half) const {
    for (int y = 0; y < half.size.y; ++y) {
        HalveRows(Row(2 * y), Row(std::min(2 * y + 1, size.y - 1)), size.x, half.Row(y));
    }
}

bool Bitmap::HasOnlyOpaquePixels() const {
    for (int y = 0; y < size.y; ++y) {
        if (std::any_of(Row(y), Row(y) + size.x, [](Pixel pixel) { return pixel >> 24 != 0xFF; }))
            return false;
    }
    return true;
}

PixelRect Bitmap::InkBounds() const {
    // Starts inside out, so that the first row with ink sets all four sides and a blank bitmap
    // gives an empty rectangle.
    PixelRect ink{size, {0, 0}};
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = Row(y);
        int left = 0, right = size.x;
        while (left < right && row[left] == 0) ++left;
        while (right > left && row[right - 1] == 0) --right;
        if (left < right) ink = {glm::min(ink.min, {left, y}), glm::max(ink.max, {right, y + 1})};
    }
    return ink;
}

}  // namespace qb::platform
