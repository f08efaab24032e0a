#pragma once

#include "engine/resources/fields.h"

namespace qb {

// The asset "Scriptable/WinReward".
struct WinReward {
    void Describe(Fields& fields) { fields("winRewardAmount", winRewardAmount); }

    int winRewardAmount = 0;  // gems for a won level
};

}  // namespace qb
