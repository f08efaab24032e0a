#pragma once

#include "platform/drawing/bitmap.h"

namespace qb::platform {

// A quad whose pixels have been chosen. Here y runs down, in the bitmap and on the target.
struct Stroke {
    Bitmap bitmap;            // none: plain colour
    uint64_t bitmapId = 0;    // equal for equal pixels
    Rect source;              // in the bitmap's pixels
    Affine place;             // from the unit square, which stands for `source`, to the target
    PixelRect area;           // nothing is touched outside it
    Pixel tint = 0xFFFFFFFF;  // an alpha of 0 makes the stroke additive
    bool oneToOne = false;    // each of the bitmap's pixels falls on one of the target's
};

// Whether the sides run along rows and columns, flips and quarter turns included.
inline bool IsUpright(const Affine& place) {
    constexpr float kSlack = 0.02f;  // pixels
    return std::abs(place.xAxis.y) + std::abs(place.yAxis.x) < kSlack ||
           std::abs(place.xAxis.x) + std::abs(place.yAxis.y) < kSlack;
}

}  // namespace qb::platform
