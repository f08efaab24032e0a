#include "playtest/players.h"

#include "playtest/greedy.h"

namespace qb::playtest {

Swap ChooseSwap(Player player, const std::vector<Swap>& swaps, Random& random) {
    if (player == Player::random) return random.Pick(swaps);
    const Greedy greedy;
    std::vector<float> worths;
    worths.reserve(swaps.size());
    // The random part is too small to do more than break ties.
    for (const Swap& swap : swaps) worths.push_back(greedy.Worth(swap) + random.Value() / 2);
    return swaps[std::ranges::max_element(worths) - worths.begin()];
}

}  // namespace qb::playtest
