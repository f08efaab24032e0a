/*
 * Collects the active children that have a RectTransform and hands them, with the padded room, to
 * the subclass's Arrange. This happens only when the inputs recorded last time differ from the
 * current ones; Invalidate clears the record to force it.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/resources/fields.h"
#include "engine/scene/scene.h"

namespace qb {

void Padding::Describe(Fields& fields) {
    fields("left", left);
    fields("top", top);
    fields("right", right);
    fields("bottom", bottom);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("spacing", spacing);
    fields("padding", padding);
    fields("alignment", alignment);
}

void LayoutGroup::ArrangeIfChanged() {
    if (arranged == CurrentInputs()) return;
    activeChildren.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = *Object().Child(i);
        if (!child.ActiveSelf()) continue;
        if (const auto rect = child.GetComponent<RectTransform>()) activeChildren.push_back(rect);
    }
    if (const auto own = GetComponent<RectTransform>(); own && !activeChildren.empty()) {
        const Rect& rect = own->LocalRect();
        Arrange(activeChildren,
                {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)});
    }
    // Read again after Arrange, because resizing children raises the revision; the earlier value
    // would make the group run again next time.
    arranged = CurrentInputs();
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& room) const {
    // With alignment 0.5, a size of 60 in a room of 100 starts at 20.
    const Vec2 corner = room.min + (room.Size() - size) * alignment;
    return {corner, corner + size};
}

LayoutGroup::Inputs LayoutGroup::CurrentInputs() const {
    return {Scene::Arrangement(), RectTransform::Revision(), padding, spacing, alignment};
}

}  // namespace qb
