#include "game/screens/menus/custom_outline.h"

#include "engine/render/draw_list.h"
#include "engine/resources/fields.h"

namespace qb {
namespace {

// In units of the size. The straight ones reach further, which rounds the outline.
constexpr Vec2 kOffsets[] = {{1, 1},    {1, -1},   {-1, 1},    {-1, -1},
                             {0, 1.5f}, {1.5f, 0}, {-1.5f, 0}, {0, -1.5f}};
constexpr int kVertices = 6;
constexpr int kPatchesPerSide = 8;

}  // namespace

void CustomOutline::Describe(Fields& fields) {
    fields("effectColor", effectColor);
    fields("m_size", m_size);
    fields("glintEffect", glintEffect);
    fields("glintVertex", glintVertex);
    fields("glintWidth", glintWidth);
    fields("glintColor", glintColor);
}

// The graphic is drawn white and coloured by the tint, so that a text is laid out once for all its copies.
void CustomOutline::ModifyMesh(Graphic& graphic, DrawList& list, const Affine& toWorld, Color tint) {
    const Color own = std::exchange(graphic.color, kWhite);
    for (const Vec2 offset : kOffsets) {
        Affine moved = toWorld;
        moved.origin = toWorld(offset * m_size);
        graphic.Draw(list, moved, effectColor * tint);
    }
    if (glintEffect) {
        DrawGlinting(graphic, list, toWorld, own, tint);
    } else {
        graphic.Draw(list, toWorld, own * tint);
    }
    graphic.color = own;
}

// A quad has one colour, so the blend between the vertices is drawn in patches.
void CustomOutline::DrawGlinting(Graphic& graphic, DrawList& list, const Affine& toWorld, Color own,
                                 Color tint) const {
    const Rect area = graphic.GetComponent<RectTransform>()->LocalRect();
    const Vec2 patchSize = area.Size() / static_cast<float>(kPatchesPerSide);
    for (int row = 0; row < kPatchesPerSide; ++row) {
        for (int column = 0; column < kPatchesPerSide; ++column) {
            const Vec2 middle = (Vec2(column, row) + 0.5f) / static_cast<float>(kPatchesPerSide);
            const DrawList::ClipScope patch(list, Rect::Around(area.min + middle * area.Size(), patchSize),
                                            toWorld);
            graphic.Draw(list, toWorld, Lerp(own, glintColor, GlintAt(middle)) * tint);
        }
    }
}

float CustomOutline::GlintAt(Vec2 point) const {
    const auto lit = [this](int vertex) {
        const int apart = std::abs(vertex - glintVertex) % kVertices;
        return std::min(apart, kVertices - apart) <= glintWidth ? 1.f : 0.f;
    };
    const float x = point.x, y = point.y;
    if (y >= x) return lit(0) * (1 - y) + lit(1) * (y - x) + lit(2) * x;
    return lit(3) * y + lit(4) * (x - y) + lit(5) * (1 - x);
}

}  // namespace qb
