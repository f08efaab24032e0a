#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// Whether nothing can reach the cell by falling straight.
bool GetBarrierBefore(const Square& cell) {
    for (const Ref<Square>& above : cell.sequenceBeforeThisSquare) {
        if (!above->IsFree()) return true;
        if (above->isEnterPoint) return false;
        if (!above->linkedEnterSquare) return true;
    }
    return cell.sequenceBeforeThisSquare.empty();
}

// Whether the cell takes a piece from the side.
bool CheckNearSquare(const Square& cell) {
    if (cell.item || cell.IsNone() || !cell.CanGoInto()) return false;
    return !cell.IsItemAbove() && GetBarrierBefore(cell) && !cell.GetItemAbove();
}

}  // namespace

void Item::CheckNearEmptySquares() {
    if (falling || square->item != this || !square->CanGoOut() || LevelManager::THIS->StopFall()) return;

    for (const Ref<Square>& cell : square->slideTargets) {
        if (CheckNearSquare(*cell)) return StartFallingSides(cell);
    }
}

void Item::StartFallingSides(Ref<Square> target) {
    MoveToSquare(target);
    StartFallingTo({Waypoint(target->Object().Position(), nullptr)});
}

}  // namespace qb
