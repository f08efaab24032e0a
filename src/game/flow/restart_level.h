#pragma once

#include "engine/scene/component.h"

namespace qb {

// Outlives the reload of the game scene, and then starts the chosen level again.
class RestartLevel : public Component {
public:
    static bool Pending();

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine StartWhenReady(std::string scene);
};

}  // namespace qb
