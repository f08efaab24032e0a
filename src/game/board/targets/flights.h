#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace qb {

class AnimateItems;

// A block's picture flies at this share of its size, which makes it about as large as a piece.
inline constexpr float kFlyingBlockScale = 0.42f;

bool IsFlightUnderWay(int linkObjectHash);
// Flies a copy of the object's picture to the panel entry that shows `icon`.
Ref<AnimateItems> FlyToPanel(SceneObject& object, const std::string& icon, Vec2 scale,
                             std::function<void()> onArrival);

}  // namespace qb
