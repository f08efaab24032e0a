/*
 * Runs a level's lesson as a coroutine. Board events reach Check, which starts CheckTutorial once;
 * that waits out slides and popups, asks for a predicted move and, if there is one, enters the
 * Tutorial state. A plain match then takes its pieces from the AI's hint, while a bonus piece
 * keeps the predicted ones. The next move calls DisableTutorial, which undoes the lifting and
 * hands the state back to Playing.
 */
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
};

// A number that is not listed, such as 4, means a level without a lesson.
constexpr Lesson kLessons[] = {
    {1, ItemsTypes::NONE},
    {2, ItemsTypes::HORIZONTAL_STRIPED},
    {3, ItemsTypes::PACKAGE},
    {5, ItemsTypes::TimeBomb},
};

constexpr int kPlainTextId = 310;
constexpr std::string_view kBonusMessage = "Combine candies this way to get bonus item!";
constexpr std::string_view kTimeBombMessage = "Time bomb should be destroyed before the counter reaches 0";

constexpr int kLifted = 4;
constexpr int kBaseOrder = 4;

GameState State() {
    return LevelManager::GetGameStatus();
}

void SetState(GameState state) {
    LevelManager::THIS->SetGameStatus(state);
}

// The turn that ends the board also ends the tutorial's turn, and must not be made to wait for a lesson.
bool BoardIsDecided() {
    using enum GameState;
    const GameState state = State();
    return state == PreFailed || state == BombFailed || state == GameOver || state == PreWinAnimations ||
           state == Win;
}

}  // namespace

std::optional<ItemsTypes> TutorialManager::IsTutorialRequirePregeneration() {
    const auto found = std::ranges::find(kLessons, LevelInPlay().selectedTutorial, &Lesson::selectedTutorial);
    return found == std::end(kLessons) ? std::nullopt : std::optional(found->kind);
}

void TutorialManager::Describe(Fields& fields) {
    fields("tutorial", tutorial);
    fields("text", text);
    fields("character", character);
    fields("tutorials", tutorials);
}

void TutorialManager::OnEnable() {
    ShowOverlay(false);
    Listen(LevelManager::OnWaitForTutorial, &TutorialManager::Check);
    Listen(LevelManager::OnSublevelChanged, &TutorialManager::Check);
    Listen(LevelManager::OnMove, &TutorialManager::DisableTutorial);
}

// Neither flag is ever cleared, so later events start no second routine beside the one that is
// already retrying.
void TutorialManager::Check() {
    if (!checkStarted && !showed) StartRoutine(CheckTutorial());
}

// At most once a scene: tries again after each turn, until the board offers the move.
Routine TutorialManager::CheckTutorial() {
    // Set before the first wait, since another board event can arrive while the routine is
    // suspended.
    checkStarted = true;
    std::optional<ItemsTypes> kind = IsTutorialRequirePregeneration();
    if (!kind) {
        SetState(GameState::Playing);
        co_return;
    }
    // The label keeps its own text, in the player's language.
    if (*kind == ItemsTypes::NONE) text->text = LocalizationManager::GetText(kPlainTextId, text->text);
    do {
        // The start's slide ends by entering Playing, as a change of board does.
        if (State() == GameState::ChangeSubLevel || LevelManager::THIS->animStarted)
            co_await WaitForSubLevelChange();
        // Called as the slide's end announces the board: Playing is entered right after, and would end the
        // lesson's state.
        co_await WaitWhile([] { return State() == GameState::WaitForPopup; });
        // The bomb lesson is played as a plain match under its own text. As `kind` itself changes,
        // later rounds search for NONE and leave the message alone.
        if (*kind == ItemsTypes::TimeBomb) {
            kind = ItemsTypes::NONE;
            text->text = kTimeBombMessage;
        }
        FillTutorial(*kind);
        // The state may have moved on during the waits, so it is read again here. Without
        // predicted pieces the round shows nothing, and the board after the next turn gets a new
        // search.
        if (!items.empty() && State() != GameState::ChangeSubLevel && !BoardIsDecided()) {
            if (State() != GameState::Tutorial) SetState(GameState::Tutorial);
            CheckNewTarget(*kind);
        }
        co_await WaitForNextMove();
    } while (!showed);
}

void TutorialManager::FillTutorial(ItemsTypes kind) {
    items.clear();
    const Combine::Items predicted = BonusItemPrediction::IsItemPredicted(kind);
    items.assign(predicted.begin(), predicted.end());
}

// For NONE the predicted pieces only tell that a match exists; WaitForCombine replaces them with
// the AI's hint.
void TutorialManager::CheckNewTarget(ItemsTypes kind) {
    if (kind == ItemsTypes::NONE && !showed) {
        // The hint of an earlier search is not one of the lesson's pieces.
        AI::THIS->currentPreCombine.clear();
        AI::THIS->CheckPossibleCombines();
        StartRoutine(WaitForCombine());
    } else if (LevelManager::THIS->currentLevel < tutorials && !showed) {
        text->text = kBonusMessage;
        ShowItems();
    }
}

Routine TutorialManager::WaitForCombine() {
    // A reference, so that the wait sees the AI fill its list. The pieces are then copied, because
    // DisableTutorial must lower the same ones even if the hint has changed since.
    const Combine::Items& hint = AI::THIS->currentPreCombine;
    co_await WaitUntil([&] { return !hint.empty(); });
    items.assign(hint.begin(), hint.end());
    if (!items.empty()) ShowItems();
}

void TutorialManager::ShowItems() {
    if (!showed) ShowStarsTutorial();
}

void TutorialManager::ShowStarsTutorial() {
    ShowOverlay(true);
    ChangeLayerNum(kLifted);
    showed = true;
}

void TutorialManager::ShowOverlay(bool show) {
    tutorial->SetActive(show);
    character->SetActive(!show);
}

// Lifting with 4 gives order 8 on the UI layer; 0 puts the pieces on the default layer at order 4.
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

// Runs on moves made before the lesson too. The subscriptions then stay, so that it can still
// come; once it was shown, they are dropped.
void TutorialManager::DisableTutorial() {
    if (showed) {
        ChangeLayerNum(0);
        ShowOverlay(false);
        LevelManager::OnWaitForTutorial.Unsubscribe(this);
        LevelManager::OnSublevelChanged.Unsubscribe(this);
        LevelManager::OnMove.Unsubscribe(this);
    }
    // Any other state, such as a decided board, is left as it is.
    if (State() == GameState::Tutorial) SetState(GameState::Playing);
}

}  // namespace qb
