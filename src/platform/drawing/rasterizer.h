#pragma once

#include "platform/drawing/stroke.h"

namespace qb::platform {

// Blends the part of `stroke` that lies in `region` onto `target`: filtered, and with smooth edges when it is
// turned. A pixel comes out the same however the target is cut into regions.
void Rasterize(const Stroke& stroke, const PixelRect& region, const Bitmap& target);

// Whether nothing drawn earlier shows through in `region`.
bool Hides(const Stroke& stroke, const PixelRect& region);

}  // namespace qb::platform
