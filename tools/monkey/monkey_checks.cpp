/*
 * Judges the running game and throws a Fault when it breaks a rule. Step calls the checks of the
 * log, the balances, the screens and the wins after each frame, so these must not step frames
 * themselves. CheckBoard and FindWayOut run once a round and play on to see how the game answers.
 * Wins seen in a level go into the journal, and CheckMap holds the map against it.
 */
#include <fmt/format.h>
#include <malloc.h>

#include "engine/base/enum_names.h"
#include "engine/ui/controls/selectable.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/screens/economy/economy_keys.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/map/levels_map.h"
#include "monkey.h"
#include "playtest/board_faults.h"
#include "playtest/board_text.h"
#include "playtest/game_driver.h"

namespace qb::monkey {
namespace {

constexpr double kStallSeconds = 60;
constexpr double kWayOutSeconds = 120;
// Longer than any menu takes to open.
constexpr double kGlance = 0.7;
constexpr double kSecondsPerHour = 3600;
// Files that are first read after the first hour stay cached.
constexpr size_t kAllowedGrowthKiB = 2048;

// The names of the controls that lead towards the map, the likeliest first.
constexpr std::string_view kExits[] = {"Skip", "Leave", "GiveUp", "Close", "Guest", "PauseButton"};

bool IsLineError(std::string_view text) {
    return text.starts_with("Error: ") || text.find("HTTP Error: ") != text.npos;
}

bool IsRefusedCode(std::string_view text) {
    return text.starts_with("message_proto_cdkey_exchange_ack:");
}

}  // namespace

void Monkey::CheckLog() {
    // A restart can fail and the outage outlast its planned end, so the grace period moves along
    // for as long as the service is down.
    if (!world->IsServiceUp()) lineErrorsEnd = std::max(lineErrorsEnd, now + 1);
    // Takes the lines out of the log, so that each is judged once.
    for (const auto& [level, text] : std::exchange(world->outside.log.lines, {})) {
        if (text.find("login success") != text.npos) ++tally["logins"];
        if (level != LogLevel::Error) continue;
        Note(text);
        // Refused codes are to be expected, since TypeCode enters nonsense. Connection errors pass
        // only until `lineErrorsEnd`; any other error is a fault.
        if (!IsRefusedCode(text) && !(IsLineError(text) && now < lineErrorsEnd))
            throw Fault("logged: " + text);
    }
}

void Monkey::CheckBalances() const {
    const auto check = [](std::string_view key, int shownCount = 0) {
        // The lower of the two, so that either one below zero is a fault: 5 stored and -1 shown
        // gives -1. With the default of 0 the stored one decides.
        const int count = std::min(shownCount, Settings().GetInt(key));
        if (count < 0) throw Fault(fmt::format("the balance {} is {}", key, count));
    };
    check(economy_keys::kLifes, InitScript::lifes);
    check(economy_keys::kGems, InitScript::Gems);
    // Relies on None being the last of the enum, and on the boosts being stored under their enum
    // names.
    for (int type = 0; type < static_cast<int>(BoostType::None); ++type)
        check(EnumName(static_cast<BoostType>(type)));
}

void Monkey::NoteScreens() {
    const std::vector<std::string> before = std::exchange(shown, ShownScreens());
    if (shown == before) return;
    Note(fmt::format("    now on {}", fmt::join(shown, " + ")));
    for (const std::string& screen : shown) {
        // Counts a screen when it appears, not for each frame that it stays. A popup that opens
        // over the map adds one to the popup and nothing to the map.
        if (std::ranges::count(before, screen) == 0) ++screens[screen];
    }
}

// The show says that the level is won, and the menu after it with how many stars.
void Monkey::NoteWin() {
    const Ref<LevelManager> level = LevelManager::THIS;
    const GameState state = level ? level->gameStatus() : GameState::Map;
    if (state != GameState::PreWinAnimations && state != GameState::Win) return;
    // Runs in every frame of the show, which is harmless because Add drops what is no improvement.
    // The one star noted first means that a kill before the menu still leaves the win on record.
    wins.Add(level->currentLevel, state == GameState::Win ? level->stars : 1);
    tally["highest level won"] = std::max(tally["highest level won"], level->currentLevel);
}

// Left alone, a level comes to rest on a sound board that takes a move, or shows a menu.
void Monkey::CheckBoard() {
    const auto atRest = [] { return IsOnBareBoard() && playtest::PlayerMayMove(); };
    const auto offersMove = [&] { return atRest() && !playtest::OfferedSwaps().empty(); };
    // Reads the level and its field, so it may only be called while a board is there.
    const auto fault = [](std::string_view what) {
        const LevelManager& level = *LevelManager::THIS;
        return Fault(fmt::format("level {}: {}, on {}", level.currentLevel, what,
                                 fmt::join(playtest::BoardText(*level.field()), " / ")));
    };
    Idle(kGlance);
    // Await is also false when the game quits, which is no stall.
    if (!Await(kStallSeconds, [&] { return !IsOnBareBoard() || offersMove(); }) && !HasQuit())
        throw fault("stalled");
    // A menu can open just after the board has come to rest, so only a board that still rests a
    // moment later is examined.
    Idle(kGlance);
    if (HasQuit() || !offersMove()) return;

    for (const std::string& text : playtest::StillBoardFaults(*LevelManager::THIS->field()))
        throw fault(text);
    const int movesBefore = LevelManager::THIS->moveID;
    MakeMove();
    // A move counts as taken when its number goes up, or when the board is no longer at rest
    // because it is busy or covered.
    const auto taken = [&] { return !atRest() || LevelManager::THIS->moveID > movesBefore; };
    if (!Await(kGlance, taken)) throw fault("the board ignores a move");
    ++tally["boards checked"];
}

// By the pointer alone, since a phone may have no back key.
void Monkey::FindWayOut() {
    const std::string from = fmt::format("{}", fmt::join(shown, " + "));
    Note("look for the way out");
    Counts tries;
    const auto rank = [&](const Spot& control) {
        const auto exit = std::ranges::find(kExits, control.object->name);
        // The lowest rank is clicked, and a control without an exit name starts two tries behind.
        // "Close" after two tries stands level with an untried stranger at 2 and wins by its place
        // in the list; after three the stranger is next. A button that does nothing thus cannot
        // hold up the search.
        const int turns = tries[control.object->Path()] + (exit == std::end(kExits) ? 2 : 0);
        return std::pair(turns, exit);
    };
    // The comma lets a glance pass before each test, the first included, so that a popup about to
    // open over the map is noticed.
    for (const double end = now + kWayOutSeconds; Idle(kGlance), !IsOnBareMap() && !HasQuit();) {
        if (now > end) throw Fault(fmt::format("no way from {} to the map", from));
        const std::vector<Spot> controls = ReachableControls();
        // A tutorial ignores the pause button until its move is made.
        const bool inTutorial = IsOnBareBoard() && LevelManager::GetGameStatus() == GameState::Tutorial;
        if (inTutorial && playtest::PlayerMayMove()) {
            MakeMove();
        } else if (!controls.empty()) {
            const Spot control = std::ranges::min(controls, {}, rank);
            ++tries[control.object->Path()];
            Click(control);
        }
    }
    if (!HasQuit()) CheckMap();
}

void Monkey::CheckMap() {
    ++tally["ways out found"];
    if (ReachableControls().empty()) throw Fault("something covers the map");
    for (const auto& [level, stars] : wins.StarsByLevel()) {
        const Ref<MapLevel> node = LevelsMap::_instance->GetLevel(level);
        // A win must have opened the next level as well: with level 5 won, level 6 may not be
        // locked.
        if (node->StarsCount < stars || LevelsMap::IsLevelLocked(level + 1)) {
            throw Fault(fmt::format("level {} was won with {} stars, and the map shows {}", level, stars,
                                    node->StarsCount));
        }
    }
    // Enters everything that exists with a count of 0 and leaves present counts alone, so that the
    // report shows what was never reached.
    for (const Ref<SceneObject>& popup : Popups()) screens.try_emplace(popup->Path());
    for (const Ref<Selectable>& control : Scene::FindAll<Selectable>(Search::IncludeInactive)) {
        clicks.try_emplace(control->Object().Path());
    }
}

// The least of each hour counts, since a level that has just been left may still hold some.
void Monkey::CheckMemory() {
    const struct mallinfo2 heap = mallinfo2();
    // Adds the blocks that malloc maps on their own to those in use in its arenas, in KiB.
    const size_t used = (heap.uordblks + heap.hblkhd) / 1024;
    const auto hour = static_cast<size_t>(now / kSecondsPerHour);
    if (hour >= heapByHour.size()) {
        // When hour 3 begins, the least of hour 2 is compared with that of hour 1, and so on with
        // each new hour. Hour 0 is no measure, as the caches still fill.
        if (hour > 2 && heapByHour.back() > heapByHour[1] + kAllowedGrowthKiB)
            throw Fault("the heap keeps growing");
        heapByHour.resize(hour + 1, used);
    }
    heapByHour[hour] = std::min(heapByHour[hour], used);
}

}  // namespace qb::monkey
