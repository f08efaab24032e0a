#include "game/screens/orientation/orientation_game_camera_handle.h"

#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"

namespace qb {
namespace {

constexpr float kSmallestSize = 3;
constexpr float kLargestScrollSize = 5;
// From the centre of an edge cell to the outside of the board's frame.
constexpr float kRim = 0.8f;

// `span` runs between the centres of the corner cells.
float DesignedSize(Vec2 span, Vec2 screen) {
    const bool landscape = screen.x > screen.y;
    const float forWidth = span.x * screen.y / screen.x / 2 + (landscape ? 2 : 1.5f);
    const float forHeight = span.y / 2 + (landscape ? 0.5f : 1.5f);
    return std::max({forWidth, forHeight, kSmallestSize});
}

// The least size at which the board and its frame fit into `room` pixels.
float FittingSize(Vec2 span, Vec2 screen, Vec2 room) {
    const Vec2 unitsPerPixel = (span + 2 * kRim) / room;
    return std::max(unitsPerPixel.x, unitsPerPixel.y) * screen.y / 2;
}

}  // namespace

void OrientationGameCameraHandle::Describe(Fields& fields) {
    fields("offsetFieldPosition", offsetFieldPosition);
}

OrientationGameCameraHandle::CameraParameters OrientationGameCameraHandle::GetCameraParameters() const {
    const FieldBoard& board = *LevelManager::THIS->field();
    const Vec2 span = board.GetFieldRect().Size();
    const Vec2 screen = Screen::Size();
    const Rect room = LayoutRect();

    float size = std::max(DesignedSize(span, screen), FittingSize(span, screen, room.Size()));
    if (board.fieldData.scrollLevel) size = std::min(size, kLargestScrollSize);
    const float unitsPerPixel = 2 * size / screen.y;
    const Vec2 toScreenCenter = (screen / 2.f - room.Center()) * unitsPerPixel;
    return {size, board.GetPosition() + toScreenCenter - offsetFieldPosition};
}

Vec2 OrientationGameCameraHandle::GetCenterOffset() const {
    return GetCameraParameters().position - LevelManager::THIS->field()->GetPosition();
}

Rect OrientationGameCameraHandle::LayoutRect() const {
    return Screen::SafeArea();
}

}  // namespace qb
