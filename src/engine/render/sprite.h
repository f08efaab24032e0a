#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace qb {

class Value;

// The parts of a nine-slice picture that do not stretch, in pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteInfo {
    std::string name;
    Vec2i pixels{1};
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f};  // 0 to 1 from the bottom left
    SpriteBorder border;
    int page = 0;
    Vec2i pagePosition{0};  // from the page's top left
};

// A handle to a baked picture: cheap to copy and compare, and valid until the process ends.
// An empty one has no name and no size.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteInfo& info) : info(&info) {}

    // Empty when no sprite has that name.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const Sprite&) const = default;

    const SpriteInfo& Info() const;
    const std::string& Name() const { return Info().name; }
    Vec2 PixelSize() const { return Info().pixels; }
    // In world units.
    Vec2 Size() const { return PixelSize() / Info().pixelsPerUnit; }
    // In world units, around the pivot.
    Rect Bounds() const { return BoundsAt(Size()); }
    Rect BoundsAt(Vec2 size) const { return {-Info().pivot * size, (1.f - Info().pivot) * size}; }

private:
    const SpriteInfo* info = nullptr;
};

// A name; null or "" for none.
void Read(const Value& value, Sprite& out);

}  // namespace qb
