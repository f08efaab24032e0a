/*
 * Places two objects on the level screen: one picks between two anchored positions on its first
 * frame, the other copies the board's position in every update.
 */
#include "game/screens/menus/level_words.h"

#include "engine/resources/fields.h"
#include "engine/ui/rect_transform.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/screens/orientation/orientation_game_camera_handle.h"

namespace qb {

void Taptoskip::Describe(Fields& fields) {
    fields("verticalOrientationPosition", verticalOrientationPosition);
    fields("horizontalOrientationPosition", horizontalOrientationPosition);
}

void Taptoskip::OnFirstFrame() {
    // Every orientation but Portrait takes the horizontal position.
    const bool portrait = OrientationGameCameraHandle::currentOrientation == ScreenOrientation::Portrait;
    GetComponent<RectTransform>()->SetAnchoredPosition(portrait ? verticalOrientationPosition
                                                                : horizontalOrientationPosition);
}

void PopupWords::OnUpdate() {
    // While there is no board, the object stays where it was.
    if (const Ref<FieldBoard> board = LevelManager::THIS->field()) Object().SetPosition(board->GetPosition());
}

}  // namespace qb
