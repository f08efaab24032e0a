#pragma once

#include <cstdint>

namespace qb {

// Game time, in seconds since the engine started. Keep moments in a double: a float is coarse after an hour.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;

    // Scaled. Inside a fixed step these are the step's time and length.
    static double Now() { return state.inFixedStep ? state.fixedNow : state.now; }
    static float Delta() { return state.inFixedStep ? kFixedStep : state.delta; }
    static float Since(double moment) { return static_cast<float>(Now() - moment); }

    static double UnscaledNow() { return state.unscaledNow; }
    static float UnscaledDelta() { return state.unscaledDelta; }
    static std::int64_t Frame() { return state.frame; }

    // Takes effect with the next frame.
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }
    static float Scale() { return state.scale; }

private:
    friend class Engine;

    struct State {
        double now = 0, fixedNow = 0, unscaledNow = 0;
        float delta = 0, unscaledDelta = 0, scale = 1;
        std::int64_t frame = 0;
        bool inFixedStep = false;
    };

    static void BeginFrame(double realSeconds);
    // Enters the next fixed step that is due; false, and back in frame time, when there is none.
    static bool NextFixedStep();

    static State state;
};

// Frame times add up with rounding errors; moments this close count as the same.
inline constexpr double kTimeTolerance = 1e-6;

}  // namespace qb
