/*
 * Shows brief effects over the board: the stripe flash, score popups and praise for a run of
 * combos. The spawned objects are set to be destroyed after a fixed time, so callers keep no
 * handle.
 */
#include "engine/base/random.h"
#include "engine/render/text/world_text.h"
#include "game/flow/level_manager.h"

namespace qb {
namespace {

constexpr float kStripesSeconds = 1;
constexpr float kPopupSeconds = 0.3f;
constexpr float kPopupScale = 1 / 1.5f;
constexpr int kPraisedCombo = 3;

}  // namespace

void LevelManager::StripedShow(const SceneObject& obj, bool horrizontal) {
    if (!stripesEffect) return;
    stripesEffect.Instantiate(obj.Position(), horrizontal ? 0 : 90)->DestroyAfter(kStripesSeconds);
}

void LevelManager::ShowPopupScore(int value, Vec2 pos, int color) {
    if (!showPopupScores) return;
    const Ref<SceneObject> popup = popupScore.Instantiate(pos, 0, Level->Find("CanvasScore"));
    const Ref<WorldText> label = popup->GetComponentInChildren<WorldText>();
    label->text = std::to_string(value);
    // An index outside the list, such as -1, keeps the template's colours. The outline list must
    // be at least as long as this one.
    if (color >= 0 && color < std::ssize(scoresColors)) {
        label->style.color = scoresColors[color];
        label->style.outlineColor = scoresColorsOutline.at(color);
    }
    popup->SetLocalScale(Vec2(kPopupScale));
    popup->DestroyAfter(kPopupSeconds);
}

void LevelManager::PraiseCombo() {
    // Counts 1 and 2 keep adding up; at 3 the event is raised, even without words, and counting
    // restarts.
    if (combo < kPraisedCombo) return;
    if (!gratzWords.empty()) CosmeticRandom().Pick(gratzWords)->SetActive(true);
    combo = 0;
    OnCombo.Raise();
}

}  // namespace qb
