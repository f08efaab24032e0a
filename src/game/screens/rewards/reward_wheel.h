#pragma once

#include "engine/scene/component.h"
#include "game/screens/economy/boost_type.h"

namespace qb {

// One sector of the bonus wheel.
class RewardWheel : public Component {
public:
    void Describe(Fields& fields) override;

    // In the player's language.
    std::string GetDescription() const;

    BoostType type = BoostType::None;  // None pays gems
    int count = 0;

private:
    void OnCreate() override;

    std::string description;
    int descriptionLocalizationRefrence = 0;
};

}  // namespace qb
