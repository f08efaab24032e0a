/*
 * Only names the fields; drawing, hit testing and controls act on them.
 */
#include "engine/ui/canvas_group.h"

#include "engine/resources/fields.h"

namespace qb {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

}  // namespace qb
