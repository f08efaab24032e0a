// The rules without drawing: every level, played once at 60 frames a second, and generated boards, which
// hold more kinds of block and piece, with both players.

#include <benchmark/benchmark.h>

#include "benchmarks/drawn_game.h"
#include "playtest/level_generator.h"
#include "playtest/play_game.h"

namespace qb::benchmarks {
namespace {

constexpr int kGeneratedBoards = 60;

// One set of resources serves all the levels, so unlike a DrawnGame, a level here does not start
// cold.
void RulesOverAllLevels(benchmark::State& state) {
    const auto resources = ShippedResources();
    const auto levels = std::ssize(resources->List("Levels/Targets"));
    double gameSeconds = 0;
    for ([[maybe_unused]] const auto round : state) {
        for (int level = 1; level <= levels; ++level) {
            gameSeconds += playtest::PlayGame(*resources, {.level = level}).gameSeconds;
        }
    }
    // A rate is divided by the measured processor time: 600 seconds of game played in 2 seconds
    // are reported as 300.
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(RulesOverAllLevels)->Unit(benchmark::kSecond);

// The boards are generated before the timed loop, so making them is not measured. Board 7 is
// stored as level 7, and the loop finds it by that number. These resources belong to this
// function, so the other benchmark still plays the shipped levels.
void RulesOverGeneratedBoards(benchmark::State& state) {
    const auto resources = ShippedResources();
    for (int board = 1; board <= kGeneratedBoards; ++board)
        playtest::GenerateLevel(board).AddTo(*resources, board);
    double gameSeconds = 0;
    for ([[maybe_unused]] const auto round : state) {
        for (int board = 1; board <= kGeneratedBoards; ++board) {
            // Tied to the number, so a board keeps its player in each round, and both players get
            // 30 boards.
            const auto player = board % 2 == 0 ? playtest::Player::random : playtest::Player::greedy;
            gameSeconds += playtest::PlayGame(*resources, {.level = board, .player = player}).gameSeconds;
        }
    }
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(RulesOverGeneratedBoards)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qb::benchmarks
