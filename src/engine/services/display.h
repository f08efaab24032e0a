#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace qb {

class DrawList;
class SpriteIndex;

class Typeface {
public:
    virtual ~Typeface() = default;
    // Of one line of UTF-8 text, in ems.
    virtual float Width(std::string_view line) = 0;
};

// Where the picture goes. Lengths are device pixels, counted from the bottom left.
class Display {
public:
    virtual ~Display() = default;

    virtual Vec2i Size() const = 0;
    // The part that no notch or system bar covers.
    virtual Rect SafeArea() const { return {kZero, Size()}; }
    virtual const SpriteIndex& Sprites() const = 0;
    virtual Typeface& Font() = 0;

    // While this is false, no picture is put together.
    virtual bool IsVisible() const = 0;
    virtual void Present(const DrawList& picture) = 0;
};

}  // namespace qb
