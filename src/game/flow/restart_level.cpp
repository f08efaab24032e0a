#include "game/flow/restart_level.h"

#include "engine/scene/scene.h"
#include "game/flow/level_manager.h"
#include "game/screens/menus/gui_utils.h"

namespace qb {
namespace {

constexpr std::string_view kGameScene = "game";

}  // namespace

bool RestartLevel::Pending() {
    return static_cast<bool>(Scene::FindFirst<RestartLevel>());
}

void RestartLevel::OnCreate() {
    Object().KeepAcrossLoads();
}

void RestartLevel::OnEnable() {
    Listen(Scene::OnLoaded, [this](const std::string& scene) { StartRoutine(StartWhenReady(scene)); });
}

Routine RestartLevel::StartWhenReady(std::string scene) {
    // The new controller shows the map in its first frame; a level started before that would be taken down.
    co_await WaitUntil([] { return LevelManager::THIS && LevelManager::THIS->Started(); });
    if (scene != kGameScene) co_return;
    GUIUtils::THIS->StartGame();
    Object().Destroy();
}

}  // namespace qb
