#include "engine/engine.h"
#include "engine/render/camera.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/flow/progress_keys.h"
#include "game/flow/restart_level.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/map/map_camera.h"
#include "game/screens/map/path.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/online/server_time.h"
#include "game/screens/orientation/orientation_game_camera_handle.h"

namespace qb {
namespace {

constexpr float kMapCameraSize = 5.3f;
constexpr float kEntryCameraSize = 4;
constexpr float kSlideSpeed = 10;  // world units a second
constexpr float kZoomRate = 5;     // the share of what is left, a second
constexpr float kRestAfterSlide = 0.5f;
// The goals' banner comes this long before the first slide ends, so that it outlasts the slide and the rest.
constexpr float kBannerLead = 1;

}  // namespace

void LevelManager::EnableMap(bool enable) {
    ClearLevel();
    GetComponent<Camera>()->orthographicSize = enable ? kMapCameraSize : kEntryCameraSize;
    const Ref<MapCamera> mapCamera = GetComponent<MapCamera>();
    if (enable) mapCamera->SetPosition({0, Object().Position().y});
    if (!enable && ServerTime::THIS && ServerTime::THIS->dateReceived) {
        InitScript::DateOfExit = DateText(ServerTime::THIS->serverTime);
    }
    if (enable && DebugSettings.AI && DebugSettings.testLevel > 0 && !RestartLevel::Pending()) {
        Settings().SetInt(progress_keys::kOpenLevel, DebugSettings.testLevel);
        RestartLevel();
    }

    mapCamera->SetEnabled(enable);
    // The map passes through the other state first, so that its components always start afresh.
    LevelsMap->SetActive(!enable);
    LevelsMap->SetActive(enable);
    Level->SetActive(!enable);
    if (!enable) {
        Object().SetPosition(-orientationGameCameraHandle->offsetFieldPosition);
    } else if (const Ref<Path> path = Scene::FindFirst<Path>()) {
        path->ShowNumbers(Template::Load("Prefabs/Number"));
    }
}

void LevelManager::SlideToBoard() {
    if (animStarted) return;
    const auto fit = orientationGameCameraHandle->GetCameraParameters();
    StartRoutine(AnimateField(fit.position, fit.size));
}

Routine LevelManager::AnimateField(Vec2 destPos, float cameraParametersSize) {
    animStarted = true;
    const Ref<Camera> camera = GetComponent<Camera>();
    const Vec2 start = Object().Position();
    const float duration = Distance(start, destPos) / kSlideSpeed;
    const Ref<SceneObject> banner =
        status == GameState::WaitForPopup ? MenuReference::THIS->PrePlay : nullptr;
    const double startTime = Time::Now();
    while (Time::Since(startTime) < duration) {
        if (duration - Time::Since(startTime) < kBannerLead) MenuReference::Show(banner);
        const float progress = glm::smoothstep(0.f, duration, Time::Since(startTime));
        Object().SetPosition(Lerp(start, destPos, progress));
        camera->orthographicSize =
            Lerp(camera->orthographicSize, cameraParametersSize, Time::Delta() * kZoomRate);
        co_await NextFrame();
    }
    camera->orthographicSize = cameraParametersSize;
    Object().SetPosition(destPos);
    co_await Seconds(kRestAfterSlide);
    co_await WaitWhile([&] { return banner && banner->ActiveSelf(); });
    animStarted = false;
    GameStart();
}

}  // namespace qb
