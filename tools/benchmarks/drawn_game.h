#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/offscreen_display.h"
#include "playtest/swaps.h"

namespace qb::benchmarks {

// The shipped assets, with nothing read yet.
std::unique_ptr<Resources> ShippedResources();

// The real scenes, painted in software on a virtual clock. Each starts cold: no file is parsed and no sprite
// scaled yet. Work is measured in processor time, so a busy machine hardly changes it; the copy into a window
// is not included.
class DrawnGame {
public:
    explicit DrawnGame(int width);

    // Runs and paints one frame. What `cause` does first counts towards it.
    void Step(const std::function<void()>& cause = {});
    void Idle(float seconds);
    // Throws when the game takes minutes.
    void RunUntil(const std::function<bool()>& done);

    void OpenTitle();
    void OpenMap();
    // From the map to the first move.
    void EnterLevel(int level);
    // Runs on until the next move can be made or the level is decided.
    void Play(const playtest::Swap& swap);
    void PlayUntilDecided();

    // The milliseconds of each frame since the last call.
    std::vector<double> TakeFrameTimes() { return std::exchange(frameTimes, {}); }

    platform::HeadlessServices world;
    const std::unique_ptr<Resources> resources = ShippedResources();

private:
    platform::OffscreenDisplay display;
    Engine engine;
    std::vector<double> frameTimes;
};

}  // namespace qb::benchmarks
