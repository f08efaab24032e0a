#pragma once

#include <deque>

#include "sight.h"
#include "win_journal.h"
#include "world.h"

namespace qb::monkey {

struct Options {
    std::filesystem::path dataDir;
    int seed = 1;
    double minutes = 10;
    int levelsWon = 0;
    bool oneLaunch = false;
};

// What the game must never do.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

// A player who does anything at any time, and now and then makes sure that the game still works.
class Monkey : public Tracked {
public:
    Monkey(Resources& resources, Options options);

    // Throws the first Fault.
    void Run();
    void PrintReport() const;
    // The log and the monkey's actions, up to now.
    void PrintTrail() const;

private:
    using Counts = std::map<std::string, int>;

    // --- Launches and frames: monkey.cpp

    void Launch();
    void GrantLevels();
    bool HasQuit() const;
    void Step(int frames = 1);
    void Idle(double seconds);
    // False when the time runs out first, or the game quits.
    bool Await(double seconds, const std::function<bool()>& done);
    void Note(std::string line);
    bool OneIn(int count) { return random.Range(0, count) == 0; }

    // --- What it does: monkey_actions.cpp

    void Act();
    Vec2 AnyPoint();
    void Click(Vec2 point);
    void Click(const Spot& control);
    void ClickControl();
    void ClickAnywhere();
    void Drag();
    void PressKey();
    void TypeCode();
    void Resize();
    void LoseFocus();
    void Pause();
    void CutConnection();
    void Wait();
    void PlayOn();
    void UseUpLimit();
    // False when the board offers no move.
    bool MakeMove();

    // --- What it checks: monkey_checks.cpp

    void CheckLog();
    void CheckBalances() const;
    void NoteScreens();
    void NoteWin();
    void CheckBoard();
    void FindWayOut();
    void CheckMap();
    void CheckMemory();

    Resources& resources;
    const Options options;
    Random random;
    WinJournal wins;
    std::optional<World> world;

    double now = 0;  // seconds of game time, over all launches
    double frameSeconds = 1.0 / 60;
    double serviceReturns = 0;
    double lineErrorsEnd = 0;
    bool deletionAsked = false;

    std::deque<std::string> trail;
    std::vector<std::string> shown;
    Counts screens, clicks, tally;
    std::vector<size_t> heapByHour;
};

}  // namespace qb::monkey
