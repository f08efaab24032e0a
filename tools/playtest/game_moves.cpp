#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/tutorials/hand_tutorial.h"
#include "playtest/game.h"
#include "playtest/game_driver.h"

namespace qb::playtest {
namespace {

// Most thoughts are short; now and then one is long enough for a hint to show.
constexpr float kShortestThought = 0.25f;
constexpr float kLongestThought = 2.2f;
// A tutorial shows its move within this time, when it has one.
constexpr float kTutorialSeconds = 2;
constexpr float kIntoTheTurn = 0.4f;
// A quick player can win seconds faster than they pass, and so play a timed level for ever. After this many
// moves the player lets the clock run out.
constexpr int kMostTimedMoves = 200;
constexpr int kMovesPerBoost = 3;
constexpr int kBoostsOfEachKind = 3;
constexpr int kChoicesPerChangeOfMind = 5;

bool IsBlastable(const Square& cell) {
    if (!cell.item) return cell.type == SquareTypes::SolidBlock;
    return cell.item->currentType != ItemsTypes::MULTICOLOR &&
           cell.item->currentType != ItemsTypes::INGREDIENT;
}

}  // namespace

// A few of each kind for the level, and some of those that the start menu offers.
void Game::PackBoosts() {
    for (const Ref<BoostIcon>& button : Level().InGameBoosts)
        InitScript::Instance->BuyBoost(button->type, kBoostsOfEachKind);
    const std::pair<int*, BoostType> chosen[] = {{&Level().BoostPackage, BoostType::Packages},
                                                 {&Level().BoostStriped, BoostType::Stripes},
                                                 {&Level().BoostColorfullBomb, BoostType::MulticolorCandy},
                                                 {&Level().BoostMarmalade, BoostType::Marmalade}};
    for (const auto& [count, type] : chosen) {
        *count = random.Range(0, 3) == 0 ? 1 : 0;
        // The start spends one from the stock, as it does for a choice on the start menu.
        if (*count > 0) InitScript::Instance->BuyBoost(type, 1);
    }
}

bool Game::AwaitMove() {
    while (RunUntil([] { return PlayerMayMove() || IsDecided(); }) && !IsDecided()) {
        CheckTurnCount();
        CheckBoards();
        bool undisturbed = Think(Lerp(kShortestThought, kLongestThought, std::pow(random.Value(), 4.f)));
        if (Level().gameStatus() == GameState::Tutorial) undisturbed = Think(kTutorialSeconds) && undisturbed;
        // A reshuffle that ends as the thought does leaves pieces still too small to press.
        if (!undisturbed || !PlayerMayMove()) continue;
        if (FindSwaps()) return true;
        if (!RunUntil([] { return !PlayerMayMove(); })) break;
    }
    return false;
}

bool Game::FindSwaps() {
    swaps = OfferedSwaps();
    if (swaps.empty() && Scene::FindFirst<HandTutorial>())
        Fault("the tutorial shows a move that cannot be made");
    return !swaps.empty();
}

bool Game::Think(float seconds) {
    bool undisturbed = true;
    for (int frame = RoundToInt(seconds * static_cast<float>(options.fps)); frame > 0; --frame) {
        Step();
        undisturbed = undisturbed && PlayerMayMove();
    }
    return undisturbed;
}

void Game::MakeMove() {
    lastChance = Time::UnscaledNow();
    if (Level().levelData->limitType == LIMIT::TIME && report.moves >= kMostTimedMoves) return;
    Moment("board");
    if (!PlayBoost()) PlaySwap(ChooseSwap(options.player, swaps, random), /*free=*/false);
}

void Game::PlaySwap(const Swap& swap, bool free) {
    const int limitBefore = Level().levelData->limit;
    DragPiece(world.input, *swap.from, *swap.to);
    Step(kDragFrames);
    if (!AwaitTurnEnd()) return;

    if (turnsEnded == turnsDue) {
        Fault(fmt::format("the swap of [{}, {}] to [{}, {}] ended no turn, on {}", swap.from->col,
                          swap.from->row, swap.to->col, swap.to->row, Drawing()));
        return;
    }
    ++turnsDue;
    ++report.moves;
    const int cost = limitBefore - limitAtTurnEnd;
    if (Level().levelData->limitType == LIMIT::MOVES && cost != (free ? 0 : 1)) {
        Fault(fmt::format("the move cost {} moves", cost));
    }
    CheckTurnCount();
}

bool Game::PlayBoost() {
    if (Level().gameStatus() != GameState::Playing || Level().InGameBoosts.empty()) return false;
    if (random.Range(0, kMovesPerBoost) != 0) return false;
    const Ref<BoostIcon> button = random.Pick(Level().InGameBoosts);
    const int owned = InitScript::BoostCount(button->type);
    if (!button->Object().Active() || owned == 0) return false;

    Click(button->Object());
    const bool takenBack = !AddsToLimit(button->type) && random.Range(0, kChoicesPerChangeOfMind) == 0;
    if (takenBack) {
        Click(button->Object());
    } else if (IsAimed(button->type)) {
        Cells targets = Level().field()->GetSquares();
        std::erase_if(targets, [](const Ref<Square>& cell) { return !IsBlastable(*cell); });
        if (targets.empty()) targets.push_back(swaps.front().from);
        world.input.Click(ScreenPoint(*random.Pick(targets)));
        Step(kDragFrames);
        if (AwaitTurnEnd()) ++turnsDue;
    } else if (button->type == BoostType::FreeMove) {
        PlaySwap(random.Pick(FreeSwaps(*Level().field())), /*free=*/true);
    }
    const int spent = owned - InitScript::BoostCount(button->type);
    if (spent != (takenBack ? 0 : 1) && !IsDecided()) {
        Fault(fmt::format("{} {} spent {}", takenBack ? "deselecting" : "using", EnumName(button->type),
                          spent));
    }
    return true;
}

// False when the game stalls, or the clock of a timed level has ended the board under the player's finger.
bool Game::AwaitTurnEnd() {
    if (IsDecided() || Level().gameStatus() == GameState::ChangeSubLevel) return false;
    const auto isOver = [] { return !Level().dragBlocked && !Level().findMatchesStarted; };
    const double start = Time::UnscaledNow();
    RunUntil([&] { return isOver() || Time::UnscaledNow() - start > kIntoTheTurn; });
    Moment("turn");
    return RunUntil([&] { return IsDecided() || isOver(); });
}

}  // namespace qb::playtest
