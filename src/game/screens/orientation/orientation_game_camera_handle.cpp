#include "game/screens/orientation/orientation_game_camera_handle.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/ui/rect_transform.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/screens/orientation/orientation_activator.h"

namespace qb {
namespace {

// World units.
constexpr float kSmallestSize = 3;
constexpr float kLargestScrollSize = 5;
constexpr float kRim = 0.85f;  // from the centre of an edge cell to just outside the board's frame

constexpr float kFitDelay = 0.3f;
constexpr float kZoomRate = 10;  // a zoom takes a tenth of a second

// The least size at which the board with its frame fits into `room` pixels of the screen.
float FramedSize(Vec2 fieldSize, Vec2 room) {
    const Vec2 framed = fieldSize + 2 * kRim;
    const Vec2 perPixel = framed / glm::max(room, kOne);
    return std::max(perPixel.x, perPixel.y) * Screen::Height() * 0.5f;
}

float Limited(float size, bool scroll) {
    return scroll ? std::clamp(size, kSmallestSize, kLargestScrollSize) : std::max(size, kSmallestSize);
}

}  // namespace

void OrientationGameCameraHandle::Describe(Fields& fields) {
    fields("mainCamera", mainCamera);
    fields("orientationActivator", orientationActivator);
    fields("offsetFieldPosition", offsetFieldPosition);
}

OrientationGameCameraHandle::Box OrientationGameCameraHandle::OverlayRect(
    const Ref<RectTransform>& element) const {
    if (!element) return {};
    // Through the screen, so that a canvas that follows the camera is where the camera is now.
    const Rect screen = element->ScreenRect();
    const Vec2 min = mainCamera->ScreenToWorld(screen.min), max = mainCamera->ScreenToWorld(screen.max);
    return {min.x, Screen::Height() - max.y, max.x - min.x, max.y - min.y};
}

OrientationGameCameraHandle::Box OrientationGameCameraHandle::CameraRect(
    const Ref<RectTransform>& element) const {
    const Rect screen = element->ScreenRect();
    const float top = Screen::Height() - screen.max.y, bottom = Screen::Height() - screen.min.y;
    return {screen.min.x, top, screen.max.x - screen.min.x, std::abs(bottom - top)};
}

Vec2 OrientationGameCameraHandle::GetCenter() {
    previousOrientation = currentOrientation;
    const std::vector<Ref<RectTransform>>& panels = orientationActivator->GetCurrentPanels();
    const Box a = OverlayRect(panels.front()), b = OverlayRect(panels.back());
    const float bx =
        b.width * b.width + b.height * b.height < 1e-10f ? mainCamera->ScreenToWorld(Screen::Size()).x : b.x;
    const Vec2 p = mainCamera->WorldToScreen({a.x + a.width, 0});
    const Vec2 q = mainCamera->WorldToScreen({bx, 2 * mainCamera->orthographicSize});
    layoutRect = {{p.x, 0}, {q.x, q.y - p.y}};
    const Vec2 c = scroll ? mainCamera->ScreenToWorld({layoutRect.min.x, 0})
                          : mainCamera->ScreenToWorld({layoutRect.Center().x, layoutRect.Size().y / 2});
    return c + offsetFieldPosition;
}

Vec2 OrientationGameCameraHandle::GetCenterOffset() {
    return mainCamera->ScreenToWorld(Screen::Size() / 2.f) - GetCenter();
}

OrientationGameCameraHandle::CameraParameters OrientationGameCameraHandle::GetCameraParameters() {
    const Vec2 screen = Screen::Size();
    const FieldBoard& board = *LevelManager::THIS->field();
    const Vec2 fieldSize = board.GetFieldRect().Size();
    fittedScreen = screen;
    fittedSafeArea = Screen::SafeArea();
    if (currentOrientation == ScreenOrientation::LandscapeLeft) {
        const Vec2 offset = GetCenterOffset();
        const float sizeA = fieldSize.x * screen.y / screen.x * 0.5f + 2;
        const float sizeB = fieldSize.y * 0.5f + 0.5f;
        // The side panels take part of the width, and the frame stands out from the cells: the board with
        // its frame must fit into the room between the panels as well.
        const float sizeRoom = FramedSize(fieldSize, {layoutRect.Size().x, screen.y});
        return {Limited(std::max({sizeA, sizeB, sizeRoom}), scroll), offset + board.GetPosition()};
    }
    if (currentOrientation == ScreenOrientation::Portrait) {
        previousOrientation = currentOrientation;
        const std::vector<Ref<RectTransform>>& panels = orientationActivator->GetCurrentPanels();
        const Box t = CameraRect(panels.front()), l = CameraRect(panels.back());
        const float ph = OverlayRect(panels.front()).height;
        const float sizeA = fieldSize.x * screen.y / screen.x * 0.5f + 1.5f;
        const float sizeB = (fieldSize.y + 2 * ph) * 0.5f + 1.5f;
        // A window narrower than 9:16, or one that a notch shortens, leaves less room than those allow.
        const float sizeRoom = FramedSize(fieldSize, {screen.x, l.y - (t.y + t.height)});
        const Vec2 point{t.x + (t.x + t.width) / 2, (t.y + t.height) + (l.y - (t.y + t.height)) / 2};
        const Vec2 position = mainCamera->ScreenToWorld(point) - mainCamera->ScreenToWorld(screen / 2.f) +
                              board.GetPosition() - offsetFieldPosition;
        return {Limited(std::max({sizeA, sizeB, sizeRoom}), scroll), position};
    }
    return {};
}

void OrientationGameCameraHandle::OnEnable() {
    Listen(OrientationListener::OnOrientationChanged, &OrientationGameCameraHandle::OnOrientationChanged);
    Listen(LevelManager::OnLevelLoaded, [this] {
        levelLoaded = true;
        scroll = LevelManager::THIS->field()->fieldData.scrollLevel;
    });
    const auto refitAtNextChange = [this] { previousOrientation = ScreenOrientation::Unknown; };
    Listen(LevelManager::OnWaitForTutorial, refitAtNextChange);
    Listen(LevelManager::OnSublevelChanged, refitAtNextChange);
}

void OrientationGameCameraHandle::OnOrientationChanged(ScreenOrientation orientation) {
    currentOrientation = orientation;
    // A window can change its shape and keep its orientation; the board must fit the new one as well.
    const bool reshaped = fittedScreen != Screen::Size() || fittedSafeArea != Screen::SafeArea();
    if (levelLoaded && LevelManager::GetGameStatus() >= GameState::RegenLevel &&
        (previousOrientation != orientation || reshaped)) {
        f = true;
        StartRoutine(DelayedFit());
    }
}

Routine OrientationGameCameraHandle::DelayedFit() {
    co_await Seconds(kFitDelay);
    // A slide that is under way aims at the place for the old screen.
    co_await WaitWhile([] { return LevelManager::THIS->animStarted; });
    // The level may have ended meanwhile, and its boards with it.
    if (!LevelManager::THIS->field()) co_return;
    const CameraParameters fit = GetCameraParameters();
    StartRoutine(SmoothZoom(fit.size));
    const GameState state = LevelManager::GetGameStatus();
    if (state != GameState::ChangeSubLevel && state != GameState::WaitForPopup) {
        mainCamera->Object().SetPosition(fit.position, 0);
    }
    if (!f) co_return;
    co_await EndOfFrame();
    f = false;
    co_await DelayedFit();
}

Routine OrientationGameCameraHandle::SmoothZoom(float size) {
    if (latestSize == size) co_return;
    const float first = mainCamera->orthographicSize;
    latestSize = size;
    for (float t = 0;; t += kZoomRate * Time::Delta()) {
        mainCamera->orthographicSize = first + (latestSize - first) * std::clamp(t, 0.f, 1.f);
        if (t >= 1) break;
        co_await NextFrame();
    }
    if (LevelManager::THIS->field()) mainCamera->Object().SetPosition(GetCameraParameters().position, 0);
}

}  // namespace qb
