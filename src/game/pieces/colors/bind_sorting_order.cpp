/*
 * Copies one renderer's sorting layer and offset order to another in each late update, after
 * ordinary updates.
 */
#include "game/pieces/colors/bind_sorting_order.h"

#include "engine/render/renderer.h"
#include "engine/resources/fields.h"

namespace qb {

void BindSortingOrder::Describe(Fields& fields) {
    fields("sourceObject", sourceObject);
    fields("destObject", destObject);
    fields("offset", offset);
}

void BindSortingOrder::OnLateUpdate() {
    if (!sourceObject || !destObject) return;
    destObject->sortingLayer = sourceObject->sortingLayer;
    // Source order 5 with offset 1 gives 6.
    destObject->sortingOrder = sourceObject->sortingOrder + offset;
}

}  // namespace qb
