/*
 * Helpers that look up components, empty a parent, subscribe to pointer events and measure a
 * label. The only state they share is the recycle list, which is filled and cleared within one
 * emptying call.
 */
#include "shell/common/scene_utils.h"

#include "engine/render/screen.h"
#include "engine/render/text/utf8.h"
#include "engine/services/display.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/graphics/label.h"

namespace qb::Utils {

Ref<RectTransform> GetRectTransform(Ref<SceneObject> object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

void DestroyAllChilds(SceneObject& target, bool destroyImmediate) {
    // The loop below runs over this copy because SetParent changes the target's own children.
    for (const Ref<SceneObject>& child : target.Children()) recycleList.push_back(child);
    for (const Ref<SceneObject>& child : recycleList) {
        child->Destroy();
        if (!destroyImmediate) continue;
        child->SetActive(false);
        child->SetParent({});
    }
    recycleList.clear();
}

void AddListerner(Graphic& graphic, PointerEvent eventType, std::function<void()> action) {
    graphic.raycastTarget = true;
    GetOrAddComponent<EventTrigger>(graphic)->On(eventType).Subscribe(&graphic, std::move(action));
}

float GetTextLen(const Label& label) {
    Typeface& font = Screen::Font();
    float length = 0;
    for (std::string_view rest = label.text; !rest.empty();) {
        // The bytes that TakeCodePoint took off the front are measured together, so a character of
        // several bytes counts once.
        const char* start = rest.data();
        TakeCodePoint(rest);
        length += font.Width(std::string_view(start, rest.data())) * label.fontSize;
    }
    return length;
}

}  // namespace qb::Utils
