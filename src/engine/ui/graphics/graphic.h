#pragma once

#include "engine/ui/rect_transform.h"

namespace qb {

class DrawList;

// Something that a canvas draws in its object's rectangle. An object has at most one.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color color = kWhite;
    // Whether it stops the pointer, as a panel should. Controls take the pointer in any case.
    bool raycastTarget = false;

    virtual void Draw(DrawList& list, const Affine& toWorld, Color tint) = 0;

protected:
    // Empty on an object without a RectTransform.
    Rect Area() const;
};

}  // namespace qb
