#pragma once

#include "engine/scene/component.h"

namespace qb {

class GridLayout;

// Sizes the cells of the grid on its object by how many children are shown.
class ProportionalScaleUI : public Component {
    void OnEnable() override;
    void OnUpdate() override;

    Ref<GridLayout> rect;
};

}  // namespace qb
