#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace qb {

// Plays one of the pooled bursts; nothing when its pool has none to give.
void ShowSplash(std::string_view pool, Vec2 position, std::optional<int> color = {});

}  // namespace qb
