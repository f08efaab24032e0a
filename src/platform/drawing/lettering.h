#pragma once

#include <string_view>

#include "engine/services/display.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/coverage.h"

namespace qb {
struct TextLine;
}

namespace qb::platform {

class GlyphSource : public Typeface {
public:
    // The middle of the result is the middle of the line's box.
    virtual Coverage Rasterize(std::string_view line, float emPixels) = 0;
};

// The line with its colour, outline and shadow. The middle of the result is the middle of the line's box.
Bitmap Letter(const TextLine& line, float emPixels, GlyphSource& glyphs);

}  // namespace qb::platform
