// The rules without drawing: every level, played once at 60 frames a second.

#include <benchmark/benchmark.h>

#include "benchmarks/drawn_game.h"
#include "playtest/play_game.h"

namespace qb::benchmarks {
namespace {

void RulesOverAllLevels(benchmark::State& state) {
    const auto resources = ShippedResources();
    const auto levels = std::ssize(resources->List("Levels/Targets"));
    double gameSeconds = 0;
    for ([[maybe_unused]] const auto round : state) {
        for (int level = 1; level <= levels; ++level) {
            gameSeconds += playtest::PlayGame(*resources, {.level = level}).gameSeconds;
        }
    }
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(RulesOverAllLevels)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qb::benchmarks
