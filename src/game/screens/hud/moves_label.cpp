/*
 * Chooses the caption by the kind of limit, on enabling and again at each level load.
 */
#include "game/screens/hud/moves_label.h"

#include "engine/ui/graphics/label.h"
#include "game/board/level_in_play.h"
#include "game/screens/localization/localization_manager.h"

namespace qb {
namespace {

constexpr int kMovesText = 41;
constexpr int kTimeText = 77;

}  // namespace

void MovesLabel::OnEnable() {
    Listen(LevelManager::OnLevelLoaded, &MovesLabel::Reset);
    Reset();
}

void MovesLabel::Reset() {
    // Enabling can come before a level is loaded; the caption then stays as it is until the
    // listener calls again.
    if (!LevelManager::THIS || !LevelManager::THIS->levelLoaded) return;
    std::string& text = GetComponent<Label>()->text;
    text =
        LocalizationManager::GetText(LevelInPlay().limitType == LIMIT::MOVES ? kMovesText : kTimeText, text);
}

}  // namespace qb
