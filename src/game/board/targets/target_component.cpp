#include "game/board/targets/target_component.h"

#include "game/board/level/level_data.h"

namespace qb {

void TargetComponent::Mark(SceneObject& object, const LevelData& level) {
    Ref<TargetComponent> mark = object.GetComponent<TargetComponent>();
    if (!mark) mark = object.AddComponent<TargetComponent>();
    mark->level = &level;
}

void TargetComponent::DropStale(SceneObject& object, const LevelData& level) {
    const Ref<TargetComponent> mark = object.GetComponent<TargetComponent>();
    if (mark && mark->level != &level) mark->Remove();
}

}  // namespace qb
