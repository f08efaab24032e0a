/*
 * Shows the score as a share of the third star's score, read anew each frame, and lights the stars
 * whose scores are reached. The layout is set when a level loads, or on enabling if the game is
 * already that far. `starsAwarded` is shared by all bars and outlives a level, so it limits the
 * chime but not the lighting.
 */
#include "game/screens/hud/progress_bar_script.h"

#include "engine/resources/fields.h"
#include "engine/ui/graphics/image.h"
#include "game/board/level_in_play.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

bool HasLevel() {
    return LevelManager::THIS && LevelManager::THIS->levelData;
}

std::array<int, ProgressBarScript::kStars> StarScores() {
    const LevelData& level = LevelInPlay();
    return {level.star1, level.star2, level.star3};
}

float ShareOfBar(int score) {
    // The lower bound of 1 prevents a division by zero. A score of 500 with star3 at 2000 gives
    // 0.25.
    return Clamp01(static_cast<float>(score) / static_cast<float>(std::max(LevelInPlay().star3, 1)));
}

}  // namespace

void ProgressBarScript::Describe(Fields& fields) {
    fields("stars", stars);
}

void ProgressBarScript::OnEnable() {
    Instance = this;
    slider = GetComponent<Image>();
    Listen(LevelManager::OnLevelLoaded, &ProgressBarScript::InitBar);
    HideStars();
    if (LevelManager::THIS && LevelManager::GetGameStatus() >= GameState::RegenLevel) InitBar();
}

void ProgressBarScript::OnUpdate() {
    if (HasLevel()) UpdateDisplay(ShareOfBar(LevelManager::Score));
}

void ProgressBarScript::InitBar() {
    // ResetBar also runs CheckStars, which can light stars from the present score; PrepareStars
    // comes second and hides them again.
    ResetBar();
    PrepareStars();
}

void ProgressBarScript::UpdateDisplay(float x) {
    slider->fillAmount = std::min(x, 1.f);
    CheckStars();
}

void ProgressBarScript::AddValue(float value) {
    UpdateDisplay(slider->fillAmount + value);
}

bool ProgressBarScript::IsFull() {
    if (slider->fillAmount < 1) return false;
    ResetBar();
    return true;
}

void ProgressBarScript::PrepareStars() {
    if (!HasLevel()) return;
    const float width = GetComponent<RectTransform>()->Size().x;
    // The last star stays at the bar's end.
    for (int i = 0; i < kStars - 1; ++i) {
        // x counts from the bar's middle: on a bar 400 wide, a share of 0.25 gives 400 * (0.25 -
        // 0.5) = -100.
        stars[i]->SetLocalPosition(
            {width * (ShareOfBar(StarScores()[i]) - 0.5f), stars[i]->LocalPosition().y});
    }
    HideStars();
}

void ProgressBarScript::CheckStars() {
    if (!HasLevel()) return;
    const auto scores = StarScores();
    for (int i = 0; i < kStars; ++i) {
        // A lit picture marks a star as done, so the frames that follow skip it until HideStars.
        if (LevelManager::Score < scores[i] || stars[i]->Child(0)->ActiveSelf()) continue;
        if (!std::exchange(starsAwarded[i], true)) SoundBase::Play(&SoundBase::getStarIngr);
        stars[i]->Child(0)->SetActive(true);
    }
}

void ProgressBarScript::HideStars() {
    for (const Ref<SceneObject>& star : stars) star->Child(0)->SetActive(false);
}

}  // namespace qb
