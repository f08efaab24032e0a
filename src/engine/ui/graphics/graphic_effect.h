#pragma once

#include "engine/ui/graphics/graphic.h"

namespace qb {

// Adds to the picture of the graphic on its object.
class GraphicEffect : public Component {
public:
    // Called just before the graphic's own `Draw`, with the same arguments.
    virtual void DrawBehind(Graphic& graphic, DrawList& list, const Affine& toWorld, Color tint) = 0;
};

}  // namespace qb
