#pragma once

#include "engine/ui/graphics/graphic_effect.h"

namespace qb {

// Outlines a white glyph or a text with eight coloured copies of it.
class CustomOutline : public GraphicEffect {
public:
    void Describe(Fields& fields) override;
    void DrawBehind(Graphic& graphic, DrawList& list, const Affine& toWorld, Color tint) override;

    Color effectColor = kBlack;
    float m_size = 3;  // canvas units
};

}  // namespace qb
