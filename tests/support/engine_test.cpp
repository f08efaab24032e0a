/*
 * Drives an engine frame by frame on a clock that moves only when a test runs frames, so results
 * do not depend on real time.
 */
#include "support/engine_test.h"

#include "engine/engine_components.h"

namespace qb {

EngineTest::EngineTest() {
    AddEngineComponents(resources.components);
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are still caught below.
    engine.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        world.clock.Advance(std::chrono::duration<double>(frameSeconds));
        engine->RunFrame(frameSeconds);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, since a quotient such as 5.9999 would otherwise lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first frame, so one that already holds runs none.
    for (double passed = 0; !done(); passed += frameSeconds) {
        if (passed > seconds) return false;
        RunFrames(1);
    }
    return true;
}

void EngineTest::Restart(std::uint64_t seed) {
    // emplace destroys the old engine before it builds the new one.
    engine.emplace(world.View(), resources, seed);
}

Ref<SceneObject> EngineTest::Make(std::string json, Ref<SceneObject> parent) {
    // The counter gives each made template a path of its own.
    const std::string path = "Test/Made" + std::to_string(++madeCount);
    resources.AddFile(path + ".json", std::move(json));
    return Template::Load(path).Instantiate(parent);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return world.log.TakeErrors();
}

}  // namespace qb
