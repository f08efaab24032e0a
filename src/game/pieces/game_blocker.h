#pragma once

#include "engine/scene/component.h"

namespace qb {

// Holds all falling, from its first frame until its object is disabled.
class GameBlocker : public Component {
private:
    void OnFirstFrame() override;
    void OnDisable() override;
};

}  // namespace qb
