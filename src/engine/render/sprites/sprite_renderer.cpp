/*
 * Draws a sprite at its natural size, sliced to a given size, or repeated over it. The tiled flag
 * matters only when a size is set.
 */
#include "engine/render/sprites/sprite_renderer.h"

#include "engine/resources/fields.h"

namespace qb {

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("color", color);
    fields("blend", blend);
    fields("size", size);
    fields("tiled", tiled);
    Renderer::Describe(fields);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    if (!size) return list.Add(sprite, LocalRect(), Object().ToWorld(), color, blend);
    if (tiled) return DrawTiles(list);
    list.AddSliced(sprite, LocalRect(), 1 / sprite.Info().pixelsPerUnit, Object().ToWorld(), color, blend);
}

void SpriteRenderer::DrawTiles(DrawList& list) const {
    const Rect area = LocalRect();
    const Affine placement = Object().ToWorld();
    const Vec2 tile = sprite.Size();
    const Vec2 count = area.Size() / tile;
    for (Vec2 at{0}; at.y < count.y; ++at.y) {
        for (at.x = 0; at.x < count.x; ++at.x) {
            // The last column and row are cut, not squeezed: an area 2.5 tiles wide gives shares
            // 1, 1 and 0.5, and the same share limits the part of the sprite shown.
            const Vec2 share = glm::min(count - at, kOne);
            const Rect rect{area.min + at * tile, area.min + (at + share) * tile};
            list.Add(sprite, rect, placement, color, blend, {kZero, share});
        }
    }
}

}  // namespace qb
