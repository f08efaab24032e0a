#pragma once

#include "engine/base/random.h"
#include "playtest/swaps.h"

namespace qb::playtest {

enum class Player {
    greedy,  // prefers bonuses and goals
    random,
};

// One of `swaps`, which is not empty.
Swap ChooseSwap(Player player, const std::vector<Swap>& swaps, Random& random);

}  // namespace qb::playtest
