#include "game/screens/orientation/orientation_game_camera_handle.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/ui/rect_transform.h"
#include "game/board/blocks/disperser.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/screens/orientation/orientation_activator.h"

namespace qb {
namespace {

// World units.
constexpr float kSmallestSize = 3;
constexpr float kLargestScrollSize = 5;
constexpr float kRim = 0.85f;  // from the centre of an edge cell to just outside the board's frame
constexpr float kSpawnerSide = 1.25f;
constexpr float kArrowDistance = 0.82f, kArrowSide = 0.66f;

// Above and below the board in landscape, as a share of the height.
constexpr float kHeadroom = 0.02f;

constexpr float kFitDelay = 0.3f;
constexpr float kZoomRate = 10;  // a zoom takes a tenth of a second

bool IsLandscape() {
    return OrientationGameCameraHandle::currentOrientation == ScreenOrientation::LandscapeLeft;
}

// Never zero, as a minimised window's is.
Vec2 ScreenSize() {
    return glm::max(Screen::Size(), kOne);
}

// `span` runs between the centres of the corner cells.
float DesignedSize(Vec2 span, Vec2 screen) {
    const float forWidth = span.x * screen.y / screen.x / 2 + (IsLandscape() ? 2 : 1.5f);
    const float forHeight = span.y / 2 + (IsLandscape() ? 0.5f : 1.5f);
    return std::max({forWidth, forHeight, kSmallestSize});
}

// The least size at which `extent` world units fit into `room` pixels.
float FittingSize(Vec2 extent, Vec2 screen, Vec2 room) {
    const Vec2 unitsPerPixel = extent / glm::max(room, kOne);
    return std::max(unitsPerPixel.x, unitsPerPixel.y) * screen.y / 2;
}

// The board with its frame, and the spawners and arrows that stand out from it.
Rect Outline(const FieldBoard& board) {
    const Rect centres = board.GetFieldRect();
    Rect outline{centres.min - kRim, centres.max + kRim};
    const auto include = [&outline](Vec2 centre, float side) {
        outline = {glm::min(outline.min, centre - side / 2), glm::max(outline.max, centre + side / 2)};
    };
    for (const Ref<Square>& square : board.GetSquares()) {
        if (square->Spawner) include(square->Spawner->MainObject->Get("itemHolder").Position(), kSpawnerSide);
        for (const Vec2 side : square->ArrowSides()) {
            include(square->Object().Position() + side * kArrowDistance, kArrowSide);
        }
    }
    return outline;
}

void Push(FieldBoard& board, Vec2 direction, float distance) {
    if (distance > 0) board.SetPosition(board.GetPosition() + direction * distance);
}

}  // namespace

void OrientationGameCameraHandle::Describe(Fields& fields) {
    fields("mainCamera", mainCamera);
    fields("orientationActivator", orientationActivator);
    fields("offsetFieldPosition", offsetFieldPosition);
}

OrientationGameCameraHandle::CameraParameters OrientationGameCameraHandle::GetCameraParameters() {
    if (currentOrientation != ScreenOrientation::Portrait &&
        currentOrientation != ScreenOrientation::LandscapeLeft)
        return {};
    previousOrientation = currentOrientation;
    fittedScreen = Screen::Size();
    fittedSafeArea = Screen::SafeArea();
    return ParametersFor(*LevelManager::THIS->field());
}

OrientationGameCameraHandle::CameraParameters OrientationGameCameraHandle::ParametersFor(
    const FieldBoard& board) const {
    const Rect outline = Outline(board);
    const Vec2 screen = ScreenSize();
    const Rect room = LayoutRect();

    float size = std::max(DesignedSize(board.GetFieldRect().Size(), screen),
                          FittingSize(outline.Size(), screen, room.Size()));
    if (board.fieldData.scrollLevel) size = std::min(size, kLargestScrollSize);
    const float unitsPerPixel = 2 * size / screen.y;
    const Vec2 toScreenCenter = (screen / 2.f - room.Center()) * unitsPerPixel;
    return {size, outline.Center() + toScreenCenter - offsetFieldPosition};
}

Vec2 OrientationGameCameraHandle::GetCenterOffset() {
    return GetCameraParameters().position - LevelManager::THIS->field()->GetPosition();
}

float OrientationGameCameraHandle::MissingGap(const FieldBoard& left, const FieldBoard& right) const {
    const auto view = [this](const FieldBoard& board) {
        const CameraParameters camera = ParametersFor(board);
        const Vec2 screen = ScreenSize();
        return Rect::Around(camera.position, screen * (2 * camera.size / screen.y));
    };
    return std::max(view(left).max.x - Outline(right).min.x, Outline(left).max.x - view(right).min.x);
}

void OrientationGameCameraHandle::SpreadBoards() const {
    const std::vector<Ref<FieldBoard>>& boards = LevelManager::THIS->fieldBoards;
    const auto current = std::ranges::find(boards, LevelManager::THIS->field());
    if (current == boards.end()) return;
    for (auto board = current + 1; board != boards.end(); ++board) {
        Push(**board, kRight, MissingGap(*board[-1], **board));
    }
    for (auto board = current; board != boards.begin(); --board) {
        Push(*board[-1], kLeft, MissingGap(*board[-1], **board));
    }
}

Rect OrientationGameCameraHandle::LayoutRect() const {
    Rect room = Screen::SafeArea();
    const std::vector<Ref<RectTransform>>& panels = orientationActivator->GetCurrentPanels();
    if (panels.empty()) return room;
    const Rect first = panels.front()->ScreenRect(), last = panels.back()->ScreenRect();
    if (IsLandscape()) {
        const float headroom = kHeadroom * room.Size().y;
        room = {{first.max.x, room.min.y + headroom}, {last.min.x, room.max.y - headroom}};
    } else {
        room.max.y = first.min.y;
        room.min.y = last.max.y;
    }
    return room;
}

void OrientationGameCameraHandle::OnEnable() {
    Listen(OrientationListener::OnOrientationChanged, &OrientationGameCameraHandle::OnOrientationChanged);
    Listen(LevelManager::OnLevelLoaded, [this] { levelLoaded = true; });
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
