#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace qb {

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = kWhite;
    Blend blend = Blend::Normal;
    // Local units. The sprite is stretched to it, nine-sliced if it has a border, or repeated if `tiled`.
    std::optional<Vec2> size;
    bool tiled = false;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    // In world units.
    Rect Bounds() const { return BoundsOf(LocalRect(), Object().ToWorld()); }

private:
    Rect LocalRect() const { return sprite.BoundsAt(size.value_or(sprite.Size())); }
    void DrawTiles(DrawList& list) const;
};

}  // namespace qb
