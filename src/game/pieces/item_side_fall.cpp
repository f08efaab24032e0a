#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// Whether nothing can reach the cell by falling straight.
bool GetBarrierBefore(const Square& cell) {
    if (cell.sequenceBeforeThisSquare.empty()) return true;
    for (const Ref<Square>& above : cell.sequenceBeforeThisSquare) {
        if (!above->IsFree()) return true;
        if (above->isEnterPoint) return false;
        if (!above->linkedEnterSquare) return true;
    }
    return false;
}

}  // namespace

// The board lists the two cells diagonally ahead, in the order in which they are tried, less a slide that
// could carry the piece back upstream: beside a teleport or a change of direction such slides go round in a
// circle, and the board would never come to rest.
void Item::CheckNearEmptySquares() {
    // The list is fixed once the board is linked, and the piece may move to another cell on the way.
    const Square::Squares& targets = square->slideTargets;
    // Polled on every frame: when every target is taken, the loop below passes over them all, whatever
    // the rest says.
    const auto taken = [](const Ref<Square>& cell) {
        const Square* target = cell.Get();
        return target && target->item;
    };
    if (std::ranges::all_of(targets, taken)) return;
    if (!square->CanGoOut() || LevelManager::THIS->StopFall()) return;
    bool detected = false;
    for (const Ref<Square>& cell : targets) {
        // A taken cell is refused below as well; asked first, it spares the walks up the column.
        if (cell->item) continue;
        if (!cell->IsItemAbove() && GetBarrierBefore(*cell)) detected = CheckNearSquare(detected, cell);
    }
}

// A piece that is being destroyed does not slide: StartFallingSides would refuse it, and it would be left on
// a new cell without setting off, drawn on the old one, and refusing every later request for its needFall.
bool Item::CheckNearSquare(bool detected, Ref<Square> cell) {
    if (cell->IsNone() || !cell->CanGoInto() || cell->item || falling || cell->GetItemAbove() || destroying) {
        return detected;
    }
    if (square->item != this) return false;
    square->SetItem({});
    previousSquare = square;
    cell->SetItem(this);
    square = cell;
    needFall = true;
    StartFallingSides();
    return true;
}

}  // namespace qb
