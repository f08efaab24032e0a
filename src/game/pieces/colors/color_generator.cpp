#include "game/pieces/colors/color_generator.h"

#include "engine/base/random.h"
#include "game/board/level/level_data.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"

namespace qb {

int ColorGenerator::GenColor(const Square& square) {
    const int colorLimit = LevelManager::THIS->levelData->colorLimit;
    std::vector<int> allowed;
    for (int color = 0; color < colorLimit; ++color) {
        if (square.GetMatchColorAround(color) < 2) allowed.push_back(color);
    }
    // The only colour left is not forced.
    return allowed.size() > 1 ? RulesRandom().Pick(allowed) : RulesRandom().Range(0, colorLimit);
}

}  // namespace qb
