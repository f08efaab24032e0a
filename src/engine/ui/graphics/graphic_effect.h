#pragma once

#include "engine/ui/graphics/graphic.h"

namespace qb {

// Changes the picture of the graphic on its object.
class GraphicEffect : public Component {
public:
    // Called in place of the graphic's own `Draw`, with the same arguments.
    virtual void ModifyMesh(Graphic& graphic, DrawList& list, const Affine& toWorld, Color tint) = 0;
};

}  // namespace qb
