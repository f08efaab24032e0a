#include "platform/drawing/bitmap.h"

namespace qb::platform {
namespace {

Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr Pixel kEven = 0x00FF00FF, kRounding = 0x00020002;
    const auto channels = [&](int shift) {
        const Pixel sum = (a >> shift & kEven) + (b >> shift & kEven) + (c >> shift & kEven) + (d >> shift & kEven);
        return ((sum + kRounding) >> 2 & kEven) << shift;
    };
    return channels(0) | channels(8);
}

}  // namespace

Pixel ToPixel(Color color) {
    const float alpha = Clamp01(color.a);
    const auto channel = [alpha](float value) { return static_cast<Pixel>(Clamp01(value) * alpha * 255 + 0.5f); };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

Bitmap Bitmap::Transparent(Vec2i size) {
    const auto storage = std::make_shared<Pixel[]>(static_cast<size_t>(size.x) * size.y);
    return {{storage, storage.get()}, size, size.x};
}

Bitmap Bitmap::Part(Vec2i position, Vec2i partSize) const {
    return {{pixels, Row(position.y) + position.x}, partSize, stride, opaque};
}

Bitmap Bitmap::Halved() const {
    const Bitmap half = Transparent((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(std::min(2 * y + 1, size.y - 1));
        Pixel* row = half.Row(y);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x, right = std::min(left + 1, size.x - 1);
            row[x] = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

bool Bitmap::HasOnlyOpaquePixels() const {
    for (int y = 0; y < size.y; ++y) {
        if (std::any_of(Row(y), Row(y) + size.x, [](Pixel pixel) { return pixel >> 24 != 0xFF; })) return false;
    }
    return true;
}

}  // namespace qb::platform
