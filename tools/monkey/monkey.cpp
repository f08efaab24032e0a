/*
 * Runs the game in rounds until the game time is used up: back to the map, a look at the memory,
 * random actions at a random frame rate, a look at the board. Step is where frames run and `now`
 * moves on, with the quick checks after each frame; Idle and Await are built on it. The game may
 * quit in any step, so loops ask HasQuit, and Run launches again on the same folder with the
 * trail, tallies and wins kept.
 */
#include "monkey.h"

#include <fmt/format.h>

#include "game/screens/map/map_progress.h"
#include "playtest/game_driver.h"

namespace qb::monkey {
namespace {

constexpr size_t kTrailLength = 80;
constexpr int kFrameRates[] = {10, 20, 30, 60, 60, 60, 144};
constexpr int kMostActionsBetweenChecks = 150;

void PrintCounts(std::string_view title, const std::map<std::string, int>& counts) {
    fmt::print("{}:\n", title);
    for (const auto& [name, count] : counts) fmt::print("{:8}  {}\n", count, name);
}

}  // namespace

Monkey::Monkey(Resources& resources, Options chosen)
    : resources(resources),
      options(std::move(chosen)),
      random(options.seed),
      wins(options.dataDir / "shown_as_won.txt") {}

void Monkey::Run() {
    Launch();
    while (true) {
        FindWayOut();
        if (HasQuit()) {
            Launch();
            continue;
        }
        CheckMemory();
        // Asked only once a round, after the way out, so the last board is checked too and a run
        // may last somewhat longer than `minutes`.
        if (now >= options.minutes * 60) return;

        frameSeconds = 1.0 / random.Pick(kFrameRates);
        for (int left = random.Range(0, kMostActionsBetweenChecks); left > 0; --left) {
            Act();
            if (HasQuit()) Launch();
        }
        CheckBoard();
    }
}

void Monkey::Launch() {
    // Launches with rising seeds on one folder each find a later date.
    DateTime start = platform::VirtualClock().utcNow + std::chrono::days(options.seed);
    if (world) {
        Engine::Current().AnnounceQuit();
        // Errors logged while quitting must be read now, as the log goes with the world.
        CheckLog();
        start = world->outside.clock.utcNow + std::chrono::minutes(random.Range(0, 60));
    }
    Note("launch");
    ++tally["launches"];
    world.reset();
    world.emplace(resources, options.dataDir, random.Range(0, INT_MAX), start);
    if (Settings().All().empty()) GrantLevels();
    Settings().OnDeletedAll.Subscribe(this, [this] {
        // Settings that are wiped without the monkey's click leave the journal as it is, and
        // CheckMap then misses the wins.
        if (!std::exchange(deletionAsked, false)) return;
        ++tally["accounts deleted"];
        wins.Clear();
    });
    Step();
}

void Monkey::GrantLevels() {
    if (options.levelsWon == 0) return;
    playtest::StoreReturningPlayer();
    for (int level = 1; level <= options.levelsWon; ++level) Settings().SetInt(LevelStarsKey(level), 1);
}

bool Monkey::HasQuit() const {
    return world->outside.device.IsQuitRequested() && !options.oneLaunch;
}

void Monkey::Step(int frames) {
    for (; frames > 0 && !HasQuit(); --frames) {
        if (!world->IsServiceUp() && now >= serviceReturns) world->ResumeService();
        world->RunFrame(frameSeconds);
        // Act turns drawing on, so just the first frame of an action is drawn.
        world->outside.display.visible = false;
        now += frameSeconds;
        CheckLog();
        CheckBalances();
        NoteScreens();
        NoteWin();
    }
}

void Monkey::Idle(double seconds) {
    // Cuts down to whole frames: at 10 frames a second, 0.25 s is two frames and 0.05 s none.
    Step(static_cast<int>(seconds / frameSeconds));
}

bool Monkey::Await(double seconds, const std::function<bool()>& done) {
    // `done` is asked before the time, so a condition met in the last frame still counts.
    for (const double end = now + seconds; !done(); Step()) {
        if (now > end || HasQuit()) return false;
    }
    return true;
}

void Monkey::Note(std::string line) {
    trail.push_back(fmt::format("{:10.2f}  {}", now, line));
    if (trail.size() > kTrailLength) trail.pop_front();
}

void Monkey::PrintTrail() const {
    fmt::print("{}\n", fmt::join(trail, "\n"));
}

void Monkey::PrintReport() const {
    PrintCounts("Screens shown", screens);
    PrintCounts("Controls clicked", clicks);
    PrintCounts("Totals", tally);
    fmt::print("{:.0f} minutes of game time; KiB of heap by the hour: {}\n", now / 60,
               fmt::join(heapByHour, " "));
}

}  // namespace qb::monkey
