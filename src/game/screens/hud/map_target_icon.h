#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/board/level/level_data.h"

namespace qb {

// Marks a timed level on the map. It sits directly below the level's node, beside a sprite renderer.
class MapTargetIcon : public Component {
public:
    static constexpr size_t kTimedMark = 4;

    void Describe(Fields& fields) override;

    // The mark is the entry kTimedMark.
    std::vector<Sprite> targetSprite;
    LIMIT limitType = LIMIT::MOVES;

private:
    void OnEnable() override;
    Routine loadTarget();
};

// Keeps its object across scene loads.
class TargetHolder : public Component {
    void OnFirstFrame() override { Object().KeepAcrossLoads(); }
};

}  // namespace qb
