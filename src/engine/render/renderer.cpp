/*
 * Reads sorting layers by name and describes the fields common to renderers.
 */
#include "engine/render/renderer.h"

#include "engine/resources/fields.h"

namespace qb {

void Read(const Value& value, SortingLayer& out) {
    // In the enum's order, because the index is cast to it: "ItemMask" is 3, FlyingItem.
    static constexpr std::string_view kNames[] = {"Background", "Default", "Item mask", "ItemMask", "UI"};
    out = static_cast<SortingLayer>(ReadEnumIndex(value, kNames));
}

void Renderer::Describe(Fields& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields("maskInteraction", maskInteraction);
}

}  // namespace qb
