/*
 * Runs the engine in real time until the device reports a request to quit. While the game is
 * paused, or unfocused without leave to run in the background, it only waits for events and polls
 * input; otherwise it runs a frame and sleeps until the next is due.
 */
#include "app/main_loop.h"

#include <thread>

#include "engine/engine.h"
#include "engine/services/device.h"
#include "platform/sdl/sdl_window.h"

namespace qb {
namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kBackgroundNap = 250ms;

// Frames that the screen cannot show would only warm the processor.
SteadyClock::duration FramePeriod(const RunSettings& settings, int refreshRate) {
    // On a 60 Hz screen without vSync, a target of 30 gives about 33 ms, and a target of 120 is
    // cut to 60. A target of 0 means the refresh rate.
    const bool limited = !settings.vSync && settings.targetFrameRate > 0;
    return SteadyClock::duration(1s) /
           (limited ? std::min(settings.targetFrameRate, refreshRate) : refreshRate);
}

}  // namespace

void RunMainLoop(Engine& engine, platform::SdlWindow& window) {
    const Device& device = engine.services.device;
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;
    while (!device.IsQuitRequested()) {
        if (engine.Paused() || !(engine.Focused() || device.runSettings.runInBackground)) {
            window.WaitForEvents(kBackgroundNap);
            engine.PollInput();
            // Keeps the time spent waiting out of the next frame's delta.
            lastFrame = SteadyClock::now();
            continue;
        }

        const auto start = SteadyClock::now();
        // The delta runs from start to start, so it includes the sleep.
        engine.RunFrame(std::chrono::duration<double>(start - std::exchange(lastFrame, start)).count());
        window.KeepScreenAwake(device.runSettings.keepScreenAwake);

        // A late frame is not made up for.
        nextFrame =
            std::max(nextFrame + FramePeriod(device.runSettings, window.RefreshRate()), SteadyClock::now());
        // With a 16 ms period, a frame due to end at 16 that ends at 40 moves the mark to 40. This
        // sleep then returns at once, and the next mark is 56.
        std::this_thread::sleep_until(nextFrame);
    }
    engine.AnnounceQuit();
}

}  // namespace qb
