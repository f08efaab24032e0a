/*
 * Counts the active children anew each frame and gives the grid square cells of a side that suits
 * the count.
 */
#include "game/screens/orientation/proportional_scale_ui.h"

#include "engine/ui/layout/grid_layout.h"

namespace qb {
namespace {

constexpr float kSharedSide = 280;  // for one or two cells
constexpr float kFewCellsSide = 150;
constexpr float kManyCellsSide = 130;

float SideFor(int cells) {
    // One cell gets 280, two get 140 each, three or four 150, more 130. With none shown, the max
    // avoids a division by zero.
    if (cells > 4) return kManyCellsSide;
    if (cells > 2) return kFewCellsSide;
    return kSharedSide / static_cast<float>(std::max(cells, 1));
}

}  // namespace

void ProportionalScaleUI::OnEnable() {
    rect = GetComponent<GridLayout>();
}

void ProportionalScaleUI::OnUpdate() {
    int shown = 0;
    for (int i = 0; i < Object().ChildCount(); ++i) shown += Object().Child(i)->ActiveSelf();
    rect->SetCellSize(Vec2(SideFor(shown)));
}

}  // namespace qb
