/*
 * Shows the latest level reached on the label and opens the play menu for it. ShowLevel sets both
 * the text and `level`, so PressPlay opens the level that the label names.
 */
#include "game/screens/map/static_map_play.h"

#include <fmt/core.h>

#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/map/levels_map.h"

namespace qb {
namespace {

constexpr int kLevelText = 89;

}  // namespace

void StaticMapPlay::Describe(Fields& fields) {
    fields("text", text);
    fields.Operation("PressPlay", this, &StaticMapPlay::PressPlay);
}

void StaticMapPlay::OnEnable() {
    ShowLevel();
    // The text is built from the level and the language, so a change to either must rebuild it.
    Listen(LevelsMap::OnReset, &StaticMapPlay::ShowLevel);
    Listen(LocalizationManager::OnLanguageChanged, &StaticMapPlay::ShowLevel);
}

void StaticMapPlay::ShowLevel() {
    level = LevelsMap::GetLastestReachedLevel();
    text->text = fmt::format("{} {}", LocalizationManager::GetText(kLevelText, "Level"), level);
}

void StaticMapPlay::PressPlay() {
    InitScript::OpenMenuPlay(level);
}

}  // namespace qb
