#include "game/screens/tutorials/tutorial_manager.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/board/level_in_play.h"
#include "game/flow/level_waits.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/hints/bonus_item_prediction.h"
#include "game/screens/localization/localization_manager.h"

namespace qb {
namespace {

struct Lesson {
    int selectedTutorial;
    ItemsTypes kind;
    int textId;
    std::string_view message;
};

constexpr std::string_view kBonusMessage = "Combine candies this way to get bonus item!";
constexpr Lesson kLessons[] = {
    {1, ItemsTypes::NONE, 310, "Swap two fruits to line up three of a kind!"},
    {2, ItemsTypes::HORIZONTAL_STRIPED, 311, kBonusMessage},
    {3, ItemsTypes::PACKAGE, 311, kBonusMessage},
    {5, ItemsTypes::TimeBomb, 312, "Time bomb should be destroyed before the counter reaches 0"},
};

// Lets the level's start, which ends by entering Playing, run its course.
constexpr float kStartDelay = 0.1f;
// A little longer than the hint search takes.
constexpr float kHintPatience = 1.2f;
constexpr int kLifted = 4;
constexpr int kBaseOrder = 4;

const Lesson* LessonOfLevel() {
    const auto found = std::ranges::find(kLessons, LevelInPlay().selectedTutorial, &Lesson::selectedTutorial);
    return found == std::end(kLessons) ? nullptr : found;
}

void ResumePlay() {
    if (LevelManager::GetGameStatus() == GameState::Tutorial)
        LevelManager::THIS->SetGameStatus(GameState::Playing);
}

}  // namespace

std::optional<ItemsTypes> TutorialManager::IsTutorialRequirePregeneration() {
    const Lesson* lesson = LessonOfLevel();
    return lesson ? std::optional(lesson->kind) : std::nullopt;
}

void TutorialManager::Describe(Fields& fields) {
    fields("tutorial", tutorial);
    fields("text", text);
    fields("character", character);
    fields("tutorials", tutorials);
}

void TutorialManager::OnEnable() {
    checkStarted = showed = false;
    ShowOverlay(false);
    Listen(LevelManager::OnWaitForTutorial, &TutorialManager::Check);
    Listen(LevelManager::OnSublevelChanged, &TutorialManager::Check);
    Listen(LevelManager::OnMove, &TutorialManager::DisableTutorial);
    // A reshuffle or the end of the level takes away the move that is being shown.
    Listen(LevelManager::OnLevelLoaded, &TutorialManager::DisableTutorial);
    Listen(LevelManager::OnPreWin, &TutorialManager::DisableTutorial);
}

void TutorialManager::Check() {
    const std::optional<ItemsTypes> kind = IsTutorialRequirePregeneration();
    if (!kind) {
        ResumePlay();
    } else if (!std::exchange(checkStarted, true)) {
        text->text = LocalizationManager::GetText(LessonOfLevel()->textId, LessonOfLevel()->message);
        StartRoutine(CheckTutorial(*kind == ItemsTypes::TimeBomb ? ItemsTypes::NONE : *kind));
    }
}

// Tries again after each turn, until the board offers the move.
Routine TutorialManager::CheckTutorial(ItemsTypes kind) {
    co_await Seconds(kStartDelay);
    while (!showed) {
        co_await WaitUntil([] { return AI::PlayerMayMove() && !LevelManager::THIS->animStarted; });
        FillTutorial(kind);
        if (items.empty()) {
            ResumePlay();
        } else {
            LevelManager::THIS->SetGameStatus(GameState::Tutorial);
            CheckNewTarget(kind);
        }
        co_await WaitForNextMove();
    }
}

void TutorialManager::FillTutorial(ItemsTypes kind) {
    const Combine::Items predicted = BonusItemPrediction::IsItemPredicted(kind);
    items.assign(predicted.begin(), predicted.end());
}

void TutorialManager::CheckNewTarget(ItemsTypes kind) {
    if (kind == ItemsTypes::NONE) {
        // The hint of an earlier search is not one of the lesson's pieces.
        AI::THIS->currentPreCombine.clear();
        AI::THIS->CheckPossibleCombines();
        waitingForHint = StartRoutine(WaitForCombine());
    } else if (LevelManager::THIS->currentLevel < tutorials) {
        ShowItems();
    }
}

// The hint search looks only at pieces that the level placed. When they offer no move, the predicted one
// serves.
Routine TutorialManager::WaitForCombine() {
    const Combine::Items& hint = AI::THIS->GetCombine();
    const double start = Time::Now();
    co_await WaitWhile([&] { return hint.empty() && Time::Since(start) < kHintPatience; });
    co_await WaitUntil(AI::PlayerMayMove);
    if (!hint.empty()) items.assign(hint.begin(), hint.end());
    ShowItems();
}

void TutorialManager::ShowItems() {
    if (!showed) ShowStarsTutorial();
}

void TutorialManager::ShowStarsTutorial() {
    showed = true;
    ShowOverlay(true);
    ChangeLayerNum(kLifted);
}

void TutorialManager::ShowOverlay(bool show) {
    tutorial->SetActive(show);
    character->SetActive(!show);
}

void TutorialManager::ChangeLayerNum(int num) {
    for (const ItemInPlay& entry : items) {
        const Ref<Item> item = entry.Get();
        if (!item) continue;
        for (const Ref<SpriteRenderer>& renderer : item->GetSpriteRenderers()) {
            renderer->sortingLayer = num > 0 ? SortingLayer::UI : SortingLayer::Default;
            renderer->sortingOrder = num + kBaseOrder;
        }
    }
}

void TutorialManager::DisableTutorial() {
    waitingForHint.Stop();
    if (tutorial->ActiveSelf()) {
        ChangeLayerNum(0);
        ShowOverlay(false);
    }
    ResumePlay();
}

}  // namespace qb
