/*
 * Decides when a cell's piece falls and how far, and answers questions about the pieces upstream.
 * CheckFallOut asks GetNextSquareRecursively for the farthest free cell and hands it to the piece,
 * which does the moving. The queries rest on links that must be set up first: `nextSquare`,
 * `sequence`, `orderInSequence` and `sequenceBeforeThisSquare`. Order 0 is the end of a sequence,
 * and the numbers grow upstream.
 */
#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// A piece farther than this from its cell's centre is still on its way there.
constexpr float kSettledDistance = 0.3f;

}  // namespace

void Square::SetItem(Ref<Item> value) {
    // Stored before anything else, because the routine started below can already run part of its
    // work within this call and must find the cell empty.
    item = value;
    if (item) {
        OrderItemAndLayers();
    } else if (isEnterPoint && Object().Active() && LevelManager::GetGameStatus() != GameState::RegenLevel) {
        StartRoutine(CheckNullItem());
    }
}

void Square::OrderItemAndLayers() {
    const Ref<SpriteRenderer> piece = item->GetSpriteRenderer();
    if (!piece) return;
    const int pieceOrder = piece->sortingOrder;
    const int topOrder = GetSpriteRenderer()->sortingOrder;
    const bool secondLastOver =
        subSquares.size() >= 2 &&
        subSquares[subSquares.size() - 2]->GetSpriteRenderer()->sortingOrder >= pieceOrder;
    // The piece has to lie under the covering layers. With a piece at 5 and a single cover at 4,
    // the piece is asked to take 4, and the cover then goes one above the order that the piece
    // reports. A second layer from the top at or above the piece also triggers this renumbering.
    if (Top().aboveItem && (pieceOrder >= topOrder || secondLastOver)) {
        item->SetOrder(GetDeepestSubSquareAboveItem()->GetSpriteRenderer()->sortingOrder);
        int order = item->GetSpriteRenderer()->sortingOrder;
        for (const Ref<Square>& layer : subSquares) {
            if (layer->aboveItem) layer->GetSpriteRenderer()->sortingOrder = ++order;
        }
    } else if (!Top().aboveItem && pieceOrder <= topOrder) {
        item->SetOrder(topOrder + 1);
    }
}

Ref<Square> Square::GetPreviousSquare(bool safe) const {
    if (teleportOrigin) return teleportOrigin;
    for (const Vec2 side : kSides) {
        const Ref<Square> neighbor = GetNeighbor(side, true, safe);
        // A neighbour leads here when its flow points back at this cell: the one above must have
        // direction kDown. A wall between the two rules it out, and if several flow in, the order
        // of kSides decides.
        if (neighbor && neighbor->direction == -side) return neighbor;
    }
    return {};
}

bool Square::FallsAlongGrid() const {
    return std::ranges::find(kSides, direction) != kSides.end();
}

Vec2 Square::GetReverseDirection() const {
    // A direction that is not one of the four sides, such as the initial zero, counts as falling
    // down, so its reverse is up.
    return FallsAlongGrid() ? -direction : kUp;
}

Ref<Square> Square::GetNextSquareRecursively(const Square& originSquare) {
    Square* current = this;
    while (Square* next = current->nextSquare.Get()) {
        if (next->IsNone() || next->item || !next->CanGoInto()) break;
        // A jump is only taken from the teleport's own cell.
        const bool jumps = Distance(next->GetPosition(), current->GetPosition()) >= 2;
        // Say the cell at order 4 jumps to the one at order 3. From order 4 the difference is 1
        // and the jump is taken; a piece starting at order 5 gets 2 and stops at the teleport's
        // cell.
        if (jumps && originSquare.orderInSequence - next->orderInSequence >= 2) break;
        current = next;
    }
    return current;
}

Square::Squares Square::GetSeqBeforeFromThis() const {
    Squares above;
    // For the cell at order 2 in a sequence of 0 to 4 this gives the cells at 3 and 4, nearest
    // first.
    std::ranges::copy_if(sequence, std::back_inserter(above), [this](const Ref<Square>& square) {
        return square->orderInSequence > orderInSequence;
    });
    std::ranges::stable_sort(above, {}, [](const Ref<Square>& square) { return square->orderInSequence; });
    return above;
}

void Square::CheckFallOut() {
    // Every idle piece asks on every frame, and most find the next cell missing or taken, which leaves no
    // target whatever the rest says: asked first, that spares the rest.
    const Square* next = nextSquare.Get();
    if (!next || next->item) return;
    if (LevelManager::THIS->StopFall() || !item || !CanGoOut()) return;
    const Ref<Square> target = GetNextSquareRecursively(*this);
    // Getting the cell itself back means there is no room. A piece still more than 0.3 from the
    // centre is left alone, and a later call can send it on.
    if (target == this || Distance(item->Object().Position(), Object().Position()) > kSettledDistance) return;
    item->ReplaceCurrentSquareToFalling(target);
}

Ref<Item> Square::GetItemAbove() const {
    if (isEnterPoint) return {};
    if (sequenceBeforeThisSquare.empty()) {
        const Ref<Square> previous = GetPreviousSquare();
        return previous ? previous->item : nullptr;
    }
    for (const Ref<Square>& above : sequenceBeforeThisSquare) {
        // Tested before the piece, so a hole or an obstacle ends the search even when it holds a
        // piece itself: nothing from there can fall to this cell.
        if (!above->IsFree()) return {};
        if (above->item) return above->item;
    }
    return {};
}

bool Square::IsItemAbove() const {
    // Stricter than GetItemAbove: with no cells listed upstream this is false, even if the
    // previous cell has a piece.
    return !sequenceBeforeThisSquare.empty() && GetItemAbove();
}

bool Square::IsHaveItemsAbove() const {
    const auto occupied = [](const Ref<Square>& above) { return static_cast<bool>(above->item); };
    // Unlike GetItemAbove this looks past obstacles, so a piece stuck behind one counts too.
    return !isEnterPoint && std::ranges::any_of(sequenceBeforeThisSquare, occupied);
}

bool Square::IsHaveSolidAbove() const {
    const auto blocks = [this](const Ref<Square>& above) { return !above->IsFree() || IsUndestroyable(); };
    return !isEnterPoint && std::ranges::any_of(sequenceBeforeThisSquare, blocks);
}

bool Square::IsHaveFallingItemsAbove() const {
    const auto rests = [](const Ref<Square>& above) {
        return above->item && !above->item->falling && !above->item->needFall;
    };
    return !isEnterPoint && std::ranges::any_of(sequenceBeforeThisSquare, rests);
}

bool Square::AnyFallingItemsInSeq(int color) const {
    // Searches the whole sequence, downstream cells included, and not just the part above this
    // cell.
    return std::ranges::any_of(sequence, [color](const Ref<Square>& square) {
        return square->item && square->item->falling && (color < 0 || square->item->color() == color);
    });
}

bool Square::AnyFallingItemsAround(int color) const {
    // Each neighbour answers for its entire sequence, so a piece falling far from this cell can
    // make this true.
    return std::ranges::any_of(GetAllNeghborsCross(), [color](const Ref<Square>& square) {
        return square->AnyFallingItemsInSeq(color);
    });
}

}  // namespace qb
