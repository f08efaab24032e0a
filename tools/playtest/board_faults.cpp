#include "playtest/board_faults.h"

#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "game/pieces/item.h"
#include "playtest/swaps.h"

namespace qb::playtest {
namespace {

constexpr float kTolerance = 0.01f;
// How far a resting piece sways to show the way it falls.
constexpr float kSway = 0.1f;

bool IsOnCenter(const Square& cell) {
    const bool sways = cell.item->nudge.Running();
    const Vec2 offset = cell.item->Object().Position() - cell.Object().Position();
    const float along = sways ? std::clamp(glm::dot(offset, cell.direction), 0.f, kSway) : 0;
    return Distance(offset, cell.direction * along) <= kTolerance;
}

bool IsOpen(const Ref<Square>& cell) {
    return cell && !cell->IsNone() && cell->CanGoInto() && !cell->item;
}

// Whether pieces come down to the cell along its own sequence.
bool IsFed(const Square& cell) {
    for (const Ref<Square>& upstream : cell.sequenceBeforeThisSquare) {
        if (!upstream->IsFree()) return false;
        if (upstream->item || upstream->isEnterPoint) return true;
    }
    return cell.isEnterPoint;
}

// The open cell that the piece on `cell` could fall into, straight or aslant.
Ref<Square> RoomToFall(const Square& cell) {
    if (!cell.CanGoOut()) return {};
    if (IsOpen(cell.nextSquare)) return cell.nextSquare;
    for (const Ref<Square>& corner : cell.slideTargets) {
        if (IsOpen(corner) && !IsFed(*corner)) return corner;
    }
    return {};
}

// Before the first turn a match may stand that the level placed; a pre-level boost may since have turned
// one of its pieces into a bonus. Only a plain piece that the fill dealt has to be out of every match.
bool StandsInMatch(Ref<Square> cell, bool played, StillBoardMatches& matches) {
    return std::ranges::any_of(matches.At(cell), [&](const Ref<Square>& part) {
        return played || (!part->item->tutorialItem && part->item->currentType == ItemsTypes::NONE);
    });
}

const char* FaultOf(const Ref<Square>& cell, bool played, StillBoardMatches& matches) {
    if (!cell->item) return IsOpen(cell) && cell->isEnterPoint ? "an empty entry cell" : nullptr;
    if (cell->item->square != cell || !cell->item->Object().Active()) return "a piece and its cell disagree";
    if (cell->IsNone() || (!cell->CanGoInto() && !cell->CanGoOut() && cell->type != SquareTypes::WireBlock)) {
        return "a piece inside a block";
    }
    if (!IsOnCenter(*cell)) return "a piece off its cell's centre";
    if (RoomToFall(*cell)) return "a piece that could fall into an empty cell";
    if (StandsInMatch(cell, played, matches)) return "a match left standing";
    return nullptr;
}

}  // namespace

std::vector<std::string> StillBoardFaults(const FieldBoard& board, bool played) {
    std::vector<std::string> faults;
    StillBoardMatches matches(board);
    for (const Ref<Square>& cell : board.GetSquares()) {
        if (const char* fault = FaultOf(cell, played, matches)) {
            faults.push_back(fmt::format("{} at [{}, {}]", fault, cell->col, cell->row));
        }
    }
    Scene::ForEach<Item>([&](const Item& piece) {
        if (piece.square && piece.square->item == &piece) return;
        faults.push_back(fmt::format("an active piece on no cell ({})", EnumName(piece.currentType)));
    });
    return faults;
}

}  // namespace qb::playtest
