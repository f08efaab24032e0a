#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "platform/headless/headless_services.h"
#include "support/asset_folders.h"

namespace qb {

// A running engine on headless services, with the shipped assets and the engine's own component types.
// The test fails on any logged error that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count);
    void RunSeconds(double seconds);
    // False when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30);
    // A new engine on the same services, as after a restart of the program.
    void Restart(std::uint64_t seed = 1);

    // Makes an object from the text of a template.
    Ref<SceneObject> Make(std::string json, Ref<SceneObject> parent = {});
    std::vector<std::string> TakeErrors();

    double frameSeconds = 1.0 / 60;
    platform::HeadlessServices world;
    Resources resources{TestAssetFolders()};
    std::optional<Engine> engine;

private:
    int madeCount = 0;
};

}  // namespace qb
