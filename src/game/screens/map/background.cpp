/*
 * Maps a level number to one of `pictures`, using the stored "OpenLevel" for one component and the
 * map's highest open node for the other.
 */
#include "game/screens/map/background.h"

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/image.h"
#include "game/flow/level_manager.h"
#include "game/screens/map/levels_map.h"

namespace qb {
namespace {

constexpr int kLevelsPerPicture = 20;

}  // namespace

void RegionPicture::Describe(Fields& fields) {
    fields("pictures", pictures);
}

void RegionPicture::ShowPictureOf(int level) {
    // Levels 1 to 20 give index 0 and level 21 gives 1. Raising the level to at least 1 first
    // keeps 0 and negative numbers from wrapping into a huge unsigned index.
    const size_t index = (std::max(level, 1) - 1) / kLevelsPerPicture;
    if (index < pictures.size()) GetComponent<Image>()->sprite = pictures[index];
}

void Background::OnEnable() {
    if (LevelManager::THIS) ShowPictureOf(Settings().GetInt("OpenLevel"));
}

void BackgroundsForStaticMap::OnEnable() {
    const auto show = [this] { ShowPictureOf(LevelsMap::GetLastestReachedLevel()); };
    // Shown at once as well, since a reset raised before this was enabled would be missed.
    show();
    Listen(LevelsMap::OnReset, show);
}

}  // namespace qb
