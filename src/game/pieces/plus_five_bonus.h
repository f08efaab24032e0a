#pragma once

#include "engine/scene/component.h"

namespace qb {

// The marker on a piece that is worth extra time.
class PlusFiveBonus : public Component {
public:
    void Describe(Fields& fields) override;

    // Floats away from its piece and pays out.
    void Destroy();

    Ref<SceneObject> sprite;
};

}  // namespace qb
