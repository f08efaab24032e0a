#pragma once

#include "engine/scene/component.h"

namespace qb {

class LevelData;

// Marks a piece or block as an object of one of the level's goals.
class TargetComponent : public Component {
public:
    static void Mark(SceneObject& object, const LevelData& level);
    // For a pooled piece, which may still carry the mark of an earlier level.
    static void DropStale(SceneObject& object, const LevelData& level);

private:
    Ref<const LevelData> level;
};

}  // namespace qb
