#include "game/pieces/colors/color_generator.h"

#include "engine/base/random.h"
#include "game/board/level/level_data.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"

namespace qb {

int ColorGenerator::GenColor(const Square& square) {
    const int colorLimit = LevelManager::THIS->levelData->colorLimit;
    std::vector<int> excluded;
    for (int color = 0; color < colorLimit; ++color) {
        if (square.GetMatchColorAround(color) >= 2) excluded.push_back(color);
    }
    // With one colour left or none, the first draw stands: the one allowed colour is not forced.
    int color = RulesRandom().Range(0, colorLimit);
    while (std::ranges::count(excluded, color) > 0 && std::ssize(excluded) < colorLimit - 1) {
        color = RulesRandom().Range(0, colorLimit);
    }
    return color;
}

}  // namespace qb
