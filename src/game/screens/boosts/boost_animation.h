#pragma once

#include "engine/scene/component.h"
#include "game/screens/economy/boost_type.h"

namespace qb {

class Square;

// The blast of a boost that was aimed at a piece. Its animation calls the two operations.
class BoostAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowEffect();
    void OnFinished(BoostType boostType);

    Ref<Square> square;

private:
    void BlastArea(bool spread) const;
};

}  // namespace qb
