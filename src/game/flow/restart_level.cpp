#include "game/flow/restart_level.h"

#include "engine/scene/scene.h"
#include "game/screens/menus/gui_utils.h"

namespace qb {

bool RestartLevel::Pending() {
    return static_cast<bool>(Scene::FindFirst<RestartLevel>());
}

void RestartLevel::OnCreate() {
    Object().KeepAcrossLoads();
}

void RestartLevel::OnEnable() {
    Listen(Scene::OnLoaded, [this](const std::string&) { StartRoutine(StartWhenReady()); });
}

Routine RestartLevel::StartWhenReady() {
    // The controller shows the map in its first frame.
    co_await NextFrame();
    if (!GUIUtils::THIS) co_return;
    GUIUtils::THIS->StartGame();
    Object().Destroy();
}

}  // namespace qb
