/*
 * Gives graphics their shared fields and the rectangle to draw in, taken from the object's
 * RectTransform.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/resources/fields.h"

namespace qb {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

Rect Graphic::Area() const {
    const auto rect = GetComponent<RectTransform>();
    return rect ? rect->LocalRect() : Rect{};
}

}  // namespace qb
