/*
 * Copies one way, from the slot to the widget, at each enable; a later change to the slot reaches
 * the widget only at the next enable.
 */
#include "game/screens/orientation/layout_slot.h"

#include "engine/resources/fields.h"
#include "engine/ui/rect_transform.h"

namespace qb {

void LayoutSlot::Describe(Fields& fields) {
    fields("widget", widget);
}

void LayoutSlot::OnEnable() {
    const Ref<RectTransform> slot = GetComponent<RectTransform>();
    widget->SetAnchors(slot->AnchorMin(), slot->AnchorMax());
    widget->SetSizeDelta(slot->SizeDelta());
    widget->SetAnchoredPosition(slot->AnchoredPosition());
    widget->Object().SetLocalScale(Object().LocalScale());
}

}  // namespace qb
