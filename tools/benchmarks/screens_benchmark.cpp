// Frame times on the real screens, drawn in software.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <numeric>

#include "benchmarks/drawn_game.h"
#include "engine/render/screen.h"
#include "game/flow/level_manager.h"
#include "game/screens/menus/menu_reference.h"
#include "playtest/game_driver.h"
#include "playtest/level_generator.h"

namespace qb::benchmarks {
namespace {

constexpr float kWatchSeconds = 10;
constexpr float kSettleSeconds = 1;

// 9 by 9, with two multicolours in the middle. It is won by reaching `star1`.
playtest::LevelFiles FullBoard(int star1) {
    // Doubled braces come out as single ones, which leaves two places to fill: {0} is the score
    // for the first star and {1} a plain row. The rows add up to 1 + 3 + 1 + 4 = 9, so the one
    // with the multicolours is row 4, counted from 0.
    constexpr std::string_view kLevel = R"({{
        "limit": 20, "colorLimit": 5, "star1": {0}, "star2": 800000, "star3": 900000, "target": "Stars",
        "fields": [{{
            "cell": {{ "block": "EmptySquare", "direction": [0, -1] }},
            "layout": [ "v v v v v v v v v", {1}, {1}, {1}, ". . . . * * . . .", {1}, {1}, {1}, {1} ],
            "legend": {{ "v": {{ "enterSquare": true }}, ".": {{}},
                         "*": {{ "item": {{ "ItemType": "MULTICOLOR" }} }} }} }}] }})";
    return {fmt::format(kLevel, star1, R"(". . . . . . . . .")"),
            R"({ "targets": [{ "targetType": "Stars", "CountDrawer": 1 }] })"};
}

// Empties the list at the end, so loading the map does not count towards what the caller measures.
void SettleOnMap(DrawnGame& game) {
    game.OpenMap();
    game.Idle(kSettleSeconds);
    game.TakeFrameTimes();
}

void SwapMulticolours(DrawnGame& game, int star1) {
    // It has no tutorial, and nothing but its files sets it apart.
    constexpr int kLevel = 4;
    // Has to come before the level is opened, or the game would read the files that were there.
    FullBoard(star1).AddTo(*game.resources, kLevel);
    game.OpenMap();
    game.EnterLevel(kLevel);
    game.TakeFrameTimes();
    const FieldBoard& board = *LevelManager::THIS->field();
    // The two asterisks of the layout, at columns 4 and 5 of row 4, counted from 0.
    game.Play({board.GetSquare(4, 4), board.GetSquare(5, 4)});
}

void Title(DrawnGame& game) {
    game.OpenTitle();
    // The frame that loads the title and the one after it are both dropped, to keep the cost of
    // building the screen out of the times.
    game.Step();
    game.TakeFrameTimes();
    game.Idle(kWatchSeconds);
}

void MapLeftAlone(DrawnGame& game) {
    SettleOnMap(game);
    game.Idle(kWatchSeconds);
}

// A drag takes 1 + 30 + 1 = 32 frames, so 15 of them make 480 frames, or 8 seconds of the game.
void MapDragged(DrawnGame& game) {
    constexpr int kDrags = 15, kFramesPerDrag = 30;
    SettleOnMap(game);
    const Vec2 top = Screen::Size() * Vec2(0.5f, 0.8f), bottom = Screen::Size() * Vec2(0.5f, 0.2f);
    for (int drag = 0; drag < kDrags; ++drag) {
        game.Step([&] { game.world.input.Press(top); });
        for (int frame = 1; frame <= kFramesPerDrag; ++frame) {
            game.Step([&] {
                // Frame 15 of 30 is halfway, at 0.5 of the height. The last one reaches `bottom`
                // exactly, so letting go there adds no jump.
                game.world.input.MoveTo(glm::mix(top, bottom, static_cast<float>(frame) / kFramesPerDrag));
            });
        }
        game.Step([&] { game.world.input.Release(bottom); });
    }
}

void MenusOpening(DrawnGame& game) {
    SettleOnMap(game);
    Settings().SetInt("OpenLevel", 1);
    MenuReference& menus = *MenuReference::THIS;
    for (const Ref<SceneObject>& menu :
         {menus.MenuPlay, menus.GemsShop, menus.LiveShop, menus.Daily, menus.BonusSpin}) {
        game.Step([&] { MenuReference::Show(menu); });
        game.Idle(kSettleSeconds);
        // Done outside a step, so the call itself is not timed.
        menu->SetActive(false);
    }
}

void LevelOpening(DrawnGame& game) {
    SettleOnMap(game);
    game.Step([] { playtest::StartLevel(50); });
    game.Step();
    // Drops the two frames that load the level. What is left runs from there to the first move.
    game.TakeFrameTimes();
    game.RunUntil(playtest::PlayerMayMove);
}

void OrdinaryPlay(DrawnGame& game) {
    game.OpenMap();
    game.EnterLevel(50);
    game.TakeFrameTimes();
    game.PlayUntilDecided();
}

void TwoMulticolours(DrawnGame& game) {
    SwapMulticolours(game, /*star1=*/700000);
}

void WinSequence(DrawnGame& game) {
    // A first star at 10 points is within reach of this one swap, while the 700000 of
    // TwoMulticolours puts the win much further off.
    SwapMulticolours(game, /*star1=*/10);
    game.TakeFrameTimes();
    // Runs no frame if the status is a win by the time Play returns. The times then hold just the
    // 180 frames of the three seconds that follow.
    game.RunUntil([] { return LevelManager::GetGameStatus() == GameState::Win; });
    game.Idle(3 * kSettleSeconds);
}

// `act` empties the list once its preparations are done, so the frames found afterwards are the
// ones it wants measured. This relies on a single iteration, as a second round would throw away
// the times of the first. At least one frame must be left, or there is no last element to read.
void Frames(benchmark::State& state, void (*act)(DrawnGame&)) {
    DrawnGame game(static_cast<int>(state.range()));
    for ([[maybe_unused]] const auto round : state) act(game);

    std::vector<double> times = game.TakeFrameTimes();
    std::ranges::sort(times);
    const auto frames = static_cast<double>(times.size());
    state.counters["frames"] = frames;
    state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / frames;
    // With 600 sorted frames this is index 594, which leaves five slower ones above it. The index
    // stays below the size for any list that is not empty.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
}

// Twice the width also doubles the height, so the second size has four times the pixels: 1080 by
// 1920 against 540 by 960.
void AtBothSizes(benchmark::internal::Benchmark* runs) {
    runs->ArgName("width")->Arg(540)->Arg(1080)->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(Frames, Title, Title)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Frames, MapLeftAlone, MapLeftAlone)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Frames, MapDragged, MapDragged)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Frames, MenusOpening, MenusOpening)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Frames, LevelOpening, LevelOpening)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Frames, OrdinaryPlay, OrdinaryPlay)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Frames, TwoMulticolours, TwoMulticolours)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Frames, WinSequence, WinSequence)->Apply(AtBothSizes);

}  // namespace
}  // namespace qb::benchmarks
