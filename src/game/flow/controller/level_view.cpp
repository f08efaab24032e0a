/*
 * Switches between the map and the level, and slides the view to the board in play. EnableMap
 * clears the level, sets the camera size and shows one side or the other, while setNumbers starts
 * the routine that labels the map's waypoints. SlideToBoard works out where the camera should
 * rest, and AnimateField moves the controller's object there and calls GameStart, so play on that
 * board starts after the slide.
 */
#include "engine/animation/curve.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/text/world_text.h"
#include "engine/ui/canvas.h"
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
constexpr float kNumbersDelay = 0.01f;

}  // namespace

void LevelManager::EnableMap(bool enable) {
    // Boards that exist are removed here, so PrepareGame has to call EnableMap before it creates
    // the new ones.
    ClearLevel();
    GetComponent<Camera>()->orthographicSize = enable ? kMapCameraSize : kEntryCameraSize;
    const Ref<MapCamera> mapCamera = GetComponent<MapCamera>();
    if (enable) mapCamera->SetPosition({0, Object().Position().y});
    if (!enable && ServerTime::THIS && ServerTime::THIS->dateReceived) {
        InitScript::DateOfExit = DateText(ServerTime::THIS->serverTime);
    }
    if (!enable) {
        for (const Ref<SceneObject>& canvas : {Ref(&MenuReference::THIS->Object()), Level->Find("Canvas")}) {
            const Ref<Canvas> ui = canvas->GetComponent<Canvas>();
            ui->raycaster = false;
            ui->raycaster = true;
        }
    }
    bool numbered = false;
    if (enable && DebugSettings.AI && DebugSettings.testLevel > 0 && !RestartLevel::Pending()) {
        Settings().SetInt(progress_keys::kOpenLevel, DebugSettings.testLevel);
        RestartLevel();
    } else if (enable && mapCamera->Enabled()) {
        setNumbers();
        numbered = true;
    }

    mapCamera->SetEnabled(enable);
    // The map passes through the other state first, so that its components always start afresh.
    LevelsMap->SetActive(!enable);
    LevelsMap->SetActive(enable);
    Level->SetActive(!enable);
    // This is for a map whose camera was off until the lines above enabled it. The numbered flag
    // keeps one showing from starting two labelling routines.
    if (enable && !numbered && mapCamera->ActiveAndEnabled()) setNumbers();
    if (!enable) Object().SetPosition(-orientationGameCameraHandle->offsetFieldPosition);
}

void LevelManager::setNumbers() {
    StartRoutine(NumberTheMap(Template::Load("Prefabs/Number")));
}

Routine LevelManager::NumberTheMap(Template label) {
    // EnableMap may start this before it switches the map on; the short wait lets it finish before
    // the path is looked up.
    co_await Seconds(kNumbersDelay);
    const Ref<Path> path = Scene::FindFirst<Path>();
    if (!path) co_return;
    // The map is shown again and again in one scene; each showing would add a label over each label.
    for (const Ref<SceneObject>& old : std::exchange(mapNumbers, {})) {
        if (old) old->Destroy();
    }
    const Ref<MapCamera> mapCamera = GetComponent<MapCamera>();
    for (const Ref<SceneObject>& waypoint : path->Waypoints) {
        if (!mapCamera->ActiveAndEnabled()) break;
        mapNumbers.push_back(label.Instantiate(waypoint->Parent()));
        // The new label is already in the list, so the first waypoint reads 1, the second 2.
        mapNumbers.back()->GetComponentInChildren<WorldText>()->text = std::to_string(mapNumbers.size());
    }
}

void LevelManager::SlideToBoard() {
    const auto fit = orientationGameCameraHandle->GetCameraParameters();
    StartRoutine(AnimateField(fit.position, fit.size));
}

Routine LevelManager::AnimateField(Vec2 destPos, float cameraParametersSize) {
    // A call made during a slide or the rest after it is dropped, not queued, so GameStart runs
    // once for each slide.
    if (animStarted) co_return;
    animStarted = true;
    const Ref<Camera> camera = GetComponent<Camera>();
    const Vec2 start = Object().Position();
    const float distance = Distance(start, destPos);
    // A distance of 20 units takes 2 seconds. The distance counts y as well, but the loop moves x
    // alone; y is set once, after the loop.
    const Curve x = Curve::Straight(0, start.x, distance / kSlideSpeed, destPos.x);
    const double startTime = Time::Now();
    for (float covered = 0; covered < distance;) {
        co_await FixedStep();
        const auto elapsed = static_cast<float>(Time::Since(startTime));
        covered = elapsed * kSlideSpeed;
        Object().SetLocalPosition({x.Evaluate(elapsed), Object().LocalPosition().y});
        // With a frame of 0.02 seconds the share is 0.1, so a size of 4 heading for 6 becomes 4.2.
        // The clamp keeps a long frame from overshooting.
        camera->orthographicSize += (cameraParametersSize - camera->orthographicSize) *
                                    std::clamp(Time::Delta() * kZoomRate, 0.f, 1.f);
    }
    // The easing closes just a share of the gap each step, so the exact size has to be set at the
    // end.
    camera->orthographicSize = cameraParametersSize;
    Object().SetPosition(destPos);
    co_await Seconds(kRestAfterSlide);
    // Cleared before GameStart, so that whatever it sets off can start another slide.
    animStarted = false;
    GameStart();
}

}  // namespace qb
