#include "shell/common/scene_utils.h"

#include "engine/render/screen.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/graphics/label.h"

namespace qb::Utils {

Ref<RectTransform> GetRectTransform(Ref<SceneObject> object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

void DestroyAllChilds(SceneObject& target, bool destroyImmediate) {
    for (const Ref<SceneObject>& child : target.Children()) {
        child->Destroy();
        if (!destroyImmediate) continue;
        child->SetActive(false);
        child->SetParent({});
    }
}

void AddListerner(Graphic& graphic, PointerEvent eventType, std::function<void()> action) {
    graphic.raycastTarget = true;
    GetOrAddComponent<EventTrigger>(graphic)->On(eventType).Subscribe(&graphic, std::move(action));
}

float GetTextLen(const Label& label) {
    TextBlock block;
    block.Layout(Screen::Font(), label.text, {.size = label.fontSize, .wrap = false}, Vec2(0));
    return block.Size().x;
}

}  // namespace qb::Utils
