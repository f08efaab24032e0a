/*
 * Lists the mask's settings as fields; RenderPass does the masking itself.
 */
#include "engine/render/sprites/sprite_mask.h"

#include "engine/resources/fields.h"

namespace qb {

void SpriteMask::Describe(Fields& fields) {
    fields("size", size);
    fields("sortingLayer", sortingLayer);
}

}  // namespace qb
