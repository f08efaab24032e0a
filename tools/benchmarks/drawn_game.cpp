/*
 * Drives the whole game without a window, one virtual sixtieth of a second at a time, and notes
 * the processor time that each frame takes. All other moves are built on that single step, so
 * frames spent waiting land in the same list as those that load or play, until the list is taken.
 * The map has to be open before a level is entered, and a level entered before a swap is played.
 */
#include "benchmarks/drawn_game.h"

#include <ctime>

#include "app/asset_roots.h"
#include "app/components/components.h"
#include "playtest/game_driver.h"
#include "playtest/players.h"

namespace qb::benchmarks {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr double kPatienceSeconds = 180;
constexpr float kThoughtSeconds = 0.25f;

double ProcessorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

std::unique_ptr<Resources> ShippedResources() {
    auto resources = std::make_unique<Resources>(AssetRoots::Find().SearchOrder({}));
    AddAllComponents(resources->components);
    return resources;
}

// The height is worked out in whole numbers: 540 * 16 / 9 = 960.
DrawnGame::DrawnGame(int width)
    : display({width, width * 16 / 9}), engine(world.View(display), *resources, /*seed=*/1) {}

void DrawnGame::Step(const std::function<void()>& cause) {
    const std::chrono::duration<double> frame(1.0 / kFramesPerSecond);
    world.clock.Advance(frame);

    const double start = ProcessorMilliseconds();
    if (cause) cause();
    engine.RunFrame(frame.count());
    display.PaintFrame();
    frameTimes.push_back(ProcessorMilliseconds() - start);
}

void DrawnGame::Idle(float seconds) {
    // Rounds to whole frames, so 0.25 seconds are 15 steps.
    for (int left = RoundToInt(seconds * kFramesPerSecond); left > 0; --left) Step();
}

void DrawnGame::RunUntil(const std::function<bool()>& done) {
    const double start = Time::UnscaledNow();
    // Asked before the first step, so a condition that already holds costs no frame.
    while (!done()) {
        if (Time::UnscaledNow() - start > kPatienceSeconds) throw std::runtime_error("the game stalls");
        Step();
    }
}

void DrawnGame::OpenTitle() {
    Step([this] { engine.LoadScene(0); });
}

void DrawnGame::OpenMap() {
    Step(playtest::LoadGameScene);
}

void DrawnGame::EnterLevel(int level) {
    Step([level] { playtest::StartLevel(level); });
    RunUntil(playtest::PlayerMayMove);
}

void DrawnGame::Play(const playtest::Swap& swap) {
    playtest::DragPiece(world.input, *swap.from, *swap.to);
    // No frame has run since the drag was handed over, so without this pause the condition below
    // could still hold from before the swap.
    Idle(kThoughtSeconds);
    RunUntil([] {
        return playtest::IsDecided() || (playtest::PlayerMayMove() && !playtest::OfferedSwaps().empty());
    });
}

void DrawnGame::PlayUntilDecided() {
    // The fixed seed makes the same choices on each run, which keeps runs comparable.
    Random random(1);
    while (!playtest::IsDecided())
        Play(ChooseSwap(playtest::Player::greedy, playtest::OfferedSwaps(), random));
}

}  // namespace qb::benchmarks
