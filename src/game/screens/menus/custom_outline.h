#pragma once

#include "engine/ui/graphics/graphic_effect.h"

namespace qb {

// Outlines a white glyph or a text with eight coloured copies of it, and can light up some of its corners.
class CustomOutline : public GraphicEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(Graphic& graphic, DrawList& list, const Affine& toWorld, Color tint) override;

    Color effectColor = kBlack;
    float m_size = 3;  // canvas units

    // The graphic's rectangle is two triangles, whose six vertices run clockwise from the bottom left. Those
    // within `glintWidth` of `glintVertex` take `glintColor`.
    bool glintEffect = false;
    int glintVertex = 0, glintWidth = 0;
    Color glintColor = kWhite;

private:
    void DrawGlinting(Graphic& graphic, DrawList& list, const Affine& toWorld, Color own, Color tint) const;
    // How much of the glint reaches a point of the unit square.
    float GlintAt(Vec2 point) const;
};

}  // namespace qb
