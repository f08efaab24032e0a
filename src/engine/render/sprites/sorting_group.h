#pragma once

#include "engine/render/renderer.h"

namespace qb {

// The renderers on and below its object are sorted among themselves, and then drawn, and masked, as one at
// this group's layer and order.
class SortingGroup final : public Renderer {
public:
    void Draw(DrawList&) override {}
};

}  // namespace qb
