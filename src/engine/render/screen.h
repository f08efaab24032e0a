#pragma once

#include "engine/base/math.h"

namespace qb {

class SpriteIndex;
class Typeface;

// The display as game code sees it, in pixels from the bottom left.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static Rect SafeArea();
    static Typeface& Font();
    static const SpriteIndex& Sprites();
};

}  // namespace qb
