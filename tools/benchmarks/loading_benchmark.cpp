// The work from a click to the next screen, its first pictures included.

#include <benchmark/benchmark.h>

#include <numeric>

#include "benchmarks/drawn_game.h"
#include "game/flow/level_manager.h"
#include "playtest/game_driver.h"

namespace qb::benchmarks {
namespace {

constexpr int kWidth = 540;
// A screen is built in the first, and its sprites get their sharp copies in the next ones.
constexpr int kLoadingFrames = 4;

double MillisecondsToLoad(DrawnGame& game, const std::function<void()>& cause) {
    game.TakeFrameTimes();
    game.Step(cause);
    for (int frame = 1; frame < kLoadingFrames; ++frame) game.Step();
    const std::vector<double> times = game.TakeFrameTimes();
    return std::reduce(times.begin(), times.end());
}

// Each level is the first that its game opens, which is the dearest case.
void Loading(benchmark::State& state) {
    const auto levels = std::ssize(ShippedResources()->List("Levels/Targets"));
    std::map<std::string, std::vector<double>> times;
    for ([[maybe_unused]] const auto round : state) {
        for (int level = 1; level <= levels; ++level) {
            DrawnGame game(kWidth);
            times["first_map"].push_back(MillisecondsToLoad(game, playtest::LoadGameScene));
            times["level"].push_back(MillisecondsToLoad(game, [level] { playtest::StartLevel(level); }));
            game.RunUntil(playtest::PlayerMayMove);
            times["map_back"].push_back(MillisecondsToLoad(game, [] { Scene::Load(Scene::Name()); }));
        }
    }
    for (auto& [name, milliseconds] : times) {
        std::ranges::sort(milliseconds);
        state.counters[name + "_median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters[name + "_worst_ms"] = milliseconds.back();
    }
}
BENCHMARK(Loading)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qb::benchmarks
