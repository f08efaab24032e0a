#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/headless/scripted_input.h"

namespace qb {

// Clicks the middle of a UI object through real pointer input, and runs the frames that the click takes.
// Fails without clicking when the object is hidden, off the screen, locked or covered by something else.
testing::AssertionResult ClickUi(platform::ScriptedInput& input, Ref<SceneObject> target);
// The same for the object that Scene::Find gives.
testing::AssertionResult ClickUi(platform::ScriptedInput& input, std::string_view path);

// Path and text of each shown label that does not fit its rectangle or reaches off the screen.
std::vector<std::string> OverflowingLabels();

}  // namespace qb
