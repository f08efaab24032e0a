#pragma once

#include "engine/engine.h"
#include "platform/headless/headless_services.h"
#include "playtest/play_game.h"

namespace qb {
class FieldBoard;
class LevelManager;
}  // namespace qb

namespace qb::playtest {

// One game, on an engine and a world of its own.
class Game : public Tracked {
public:
    Game(Resources& resources, const GameOptions& options);
    GameReport Play();

private:
    // A stall: game time with no chance to move and nothing scored. A long chain of cascades, and the win
    // show after it, keeps scoring and may take longer; one that never ends is stopped at the second bound.
    static constexpr double kStallSeconds = 60;
    static constexpr double kLongestWithoutAChance = 600;

    static LevelManager& Level();

    // --- The course of the game, and its checks: game.cpp

    void Start();
    void Finish();
    void Step(int frames = 1);
    void Idle(float seconds);
    // False when the game stalls first.
    template <class Condition>
    bool RunUntil(Condition done);
    bool Stalled();
    void Click(const SceneObject& button);

    void OnTurnEnd();
    void CheckTurnCount();
    // The board in play, and the one that it has just taken over from.
    void CheckBoards();
    void Fault(std::string_view text);
    // The board on one line.
    static std::string Drawing();
    void Moment(std::string_view name) const;

    // --- What the player does: game_moves.cpp

    void PackBoosts();
    // False when there will be no further move.
    bool AwaitMove();
    // False when the board was out of the player's hands at some moment meanwhile.
    bool Think(float seconds);
    bool FindSwaps();
    void MakeMove();
    void PlaySwap(const Swap& swap, bool free);
    // False when the player uses none this time.
    bool PlayBoost();
    bool AwaitTurnEnd();

    // --- A replay: game_replay.cpp

    // False when the game stalls.
    bool PlayScript();
    void PlayScripted(const ScriptedSwap& move, ReplayStep& step);
    void Describe(ReplayStep& step) const;

    const GameOptions& options;
    platform::HeadlessServices world;
    Engine engine;
    Random random;
    GameReport report;

    std::vector<Swap> swaps;
    double lastChance = 0;  // when the player last could move
    double lastScored = 0;
    int lastScore = 0;
    int turnsDue = 0, turnsEnded = 0;
    int limitAtTurnEnd = 0;
    Ref<FieldBoard> playedBoard;  // where the last turn ended
    std::vector<std::string> boardAtTurnEnd, layersAtTurnEnd;
    int scoreAtTurnEnd = 0;
};

template <class Condition>
bool Game::RunUntil(Condition done) {
    while (!done()) {
        if (Stalled()) return false;
        Step();
    }
    return true;
}

}  // namespace qb::playtest
