#pragma once

#include "engine/scene/component.h"

namespace qb {

// The caption of the level's limit: "Moves" or "Time".
class MovesLabel : public Component {
public:
    void Reset();

private:
    void OnEnable() override;
};

}  // namespace qb
