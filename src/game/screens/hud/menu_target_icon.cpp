/*
 * Fills the goal panel each time it is enabled: hides the images gathered at creation, gets the
 * record of the open level, then shows the first goal's description and the goals' sprites. The
 * level manager's record is used if its number matches; otherwise one is loaded.
 */
#include "game/screens/hud/menu_target_icon.h"

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "game/board/level/level_data.h"
#include "game/board/level/loading_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/progress_keys.h"

namespace qb {
namespace {

std::shared_ptr<LevelData> OpenLevel() {
    // A saved number below 1 counts as level 1.
    const int number = std::max(Settings().GetInt(progress_keys::kOpenLevel), 1);
    // The map has usually just loaded it, and a record in play must stay the current one.
    const std::shared_ptr<LevelData> loaded = LevelManager::THIS ? LevelManager::THIS->levelData : nullptr;
    return loaded && loaded->levelNum == number ? loaded : LoadingManager::LoadForPlay(number);
}

}  // namespace

void MenuTargetIcon::Describe(Fields& fields) {
    fields("description", description);
}

void MenuTargetIcon::OnCreate() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        // Only direct children with an Image are taken, and their order decides which sprite each
        // one gets.
        if (const auto image = child->GetComponent<Image>()) images.push_back(image);
    }
}

void MenuTargetIcon::OnEnable() {
    DisableImages();
    LevelData(true, LevelManager::THIS ? LevelManager::THIS->currentLevel : 0);
    const std::shared_ptr<LevelData> level = OpenLevel();
    const LevelData::Counters goals = level->GetTargetContainersForUI();
    description->text = goals.empty() ? "" : goals.front()->targetLevel->GetDescription();

    const std::vector<Sprite> sprites = level->GetTargetSprites();
    // The shorter list sets the count: three sprites and four images leave the fourth image
    // hidden, and sprites beyond the last image are not shown.
    for (size_t i = 0; i < std::min(sprites.size(), images.size()); ++i) {
        images[i]->sprite = sprites[i];
        images[i]->Object().SetActive(true);
    }
}

void MenuTargetIcon::DisableImages() {
    for (const Ref<Image>& image : images) image->Object().SetActive(false);
}

}  // namespace qb
