#include "game/screens/menus/custom_outline.h"

#include "engine/resources/fields.h"

namespace qb {
namespace {

// In units of the size. The straight ones reach further, which rounds the outline.
constexpr Vec2 kOffsets[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1.5f}, {1.5f, 0}, {-1.5f, 0}, {0, -1.5f}};

}  // namespace

void CustomOutline::Describe(Fields& fields) {
    fields("effectColor", effectColor);
    fields("m_size", m_size);
}

void CustomOutline::DrawBehind(Graphic& graphic, DrawList& list, const Affine& toWorld, Color tint) {
    const Color own = std::exchange(graphic.color, effectColor);
    for (const Vec2 offset : kOffsets) {
        Affine moved = toWorld;
        moved.origin = toWorld(offset * m_size);
        graphic.Draw(list, moved, tint);
    }
    graphic.color = own;
}

}  // namespace qb
