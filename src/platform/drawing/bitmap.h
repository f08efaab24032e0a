#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"

namespace qb::platform {

// 0xAARRGGBB with the colour premultiplied by alpha.
using Pixel = uint32_t;

Pixel ToPixel(Color color);

// Whole pixels from the top left; `max` lies just outside.
struct PixelRect {
    Vec2i min{0}, max{0};

    Vec2i Size() const { return max - min; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    PixelRect Within(const PixelRect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const PixelRect&) const = default;
};

// A view of pixels that keeps them alive. Copies share them.
struct Bitmap {
    std::shared_ptr<Pixel> pixels;
    Vec2i size{0};
    int stride = 0;  // pixels from one row to the next
    bool opaque = false;

    static Bitmap Transparent(Vec2i size);

    explicit operator bool() const { return pixels != nullptr; }
    Pixel* Row(int y) const { return pixels.get() + static_cast<ptrdiff_t>(y) * stride; }
    size_t Bytes() const { return sizeof(Pixel) * size.x * size.y; }
    Bitmap Part(Vec2i position, Vec2i partSize) const;
    Bitmap Halved() const;
    // `half` has half the size, rounded up.
    void HalveInto(const Bitmap& half) const;
    bool HasOnlyOpaquePixels() const;
    // Around the pixels that are not blank.
    PixelRect InkBounds() const;
};

}  // namespace qb::platform
