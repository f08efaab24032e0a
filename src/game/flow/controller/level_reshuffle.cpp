/*
 * Gives a board with no move left new pieces, or decides the level once that has been tried often
 * enough. NoMatches picks the outcome, NoMatchesCor blocks dragging and shows the banner, and
 * ReGenLevel starts RegenMatches, which recolours pieces until a search finds no ready match. The
 * RegenLevel status links the steps: RegenMatches reads it to tell whether to pause first and
 * whether to hand play back.
 */
#include "engine/animation/tween.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_waits.h"
#include "game/pieces/colors/color_generator.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/combine_manager.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr int kMostReshuffles = 5;
constexpr float kBannerSeconds = 1;
constexpr float kPauseBeforeShuffle = 0.5f;
constexpr float kGrowBackSeconds = 0.3f;

}  // namespace

void LevelManager::NoMatches() {
    if (status != GameState::Playing) return;
    if (field()->fieldData.noRegenLevel) {
        noTip = true;
        CheckWinLose();
    } else if (reshufflesInARow == kMostReshuffles) {
        // A turn or a change of board sets the counter back to 0, so five reshuffles may follow
        // one another and the sixth call ends here.
        DecideLevel(levelData->IsTotalTargetReached(), GameState::GameOver);
    } else {
        ++reshufflesInARow;
        StartRoutine(NoMatchesCor());
    }
}

Routine LevelManager::NoMatchesCor() {
    SetDragBlocked(true);
    SoundBase::Play(&SoundBase::noMatch);
    MenuReference::Show(NoMoreMatches);
    SetGameStatus(GameState::RegenLevel);
    co_await Seconds(kBannerSeconds);
    ReGenLevel();
}

void LevelManager::ReGenLevel() {
    SetDragBlocked(true);
    StartRoutine(RegenMatches());
    OnLevelLoaded.Raise();
}

Routine LevelManager::RegenMatches(bool keepColors) {
    if (status == GameState::RegenLevel) co_await Seconds(kPauseBeforeShuffle);
    if (keepColors) {
        onlyFalling = true;
    } else {
        field()->RegenItems();
    }
    // The pieces stay hidden while they fall and change colour, until the last loop shows them
    // again.
    for (const Ref<Item>& item : field()->GetItems()) item->Hide(true);
    co_await FixedStep();
    while (true) {
        co_await WaitWhileFall();
        std::vector<Items> matches = CombineManager().GetCombinedItems(*field(), false);
        if (const std::optional<Combine> block = AI::THIS->GetMarmaladeCombines())
            matches.push_back(block->items);
        // The pattern search sees bonus shapes alone, so it would leave plain lines of three standing.
        std::vector<Combine> runs;
        CombineManager().GetCombines(*field(), runs, ItemsTypes::NONE);
        for (const Combine& run : runs) matches.push_back(run.items);
        // An empty group has nothing to recolour, yet it would keep the list from being empty and
        // the loop from ending.
        std::erase_if(matches, [](const Items& match) { return match.empty(); });
        co_await EndOfFrame();
        // New colours can form new matches, so the board is searched again after each pass.
        for (const Items& match : matches) {
            for (const Ref<Item>& item : match) item->GenColor(*_colorGenerator);
        }
        if (matches.empty()) break;
    }

    SetPreBoosts();
    if (!keepColors) SetDragBlocked(false);
    onlyFalling = false;
    if (status == GameState::RegenLevel) SetGameStatus(GameState::Playing);

    co_await EndOfFrame();
    for (const Ref<Item>& item : field()->GetItems()) {
        // Read before the scale is zeroed, as it is the size the tween grows back to.
        const Vec2 scale = item->Object().LocalScale();
        item->Object().SetLocalScale(kZero);
        Tween::Scale(item->Object(), scale, kGrowBackSeconds);
        item->Hide(false);
    }
}

}  // namespace qb
