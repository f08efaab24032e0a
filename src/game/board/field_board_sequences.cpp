/*
 * Follows the links between squares to work out the chains along which pieces fall. A chain is
 * walked downstream from its start and then reversed, so it begins with the square where pieces
 * come to rest. The chains are rebuilt on each request and reach the squares themselves only
 * through `SetOrderInSequence`, so the links have to be in place before that.
 */
#include "game/board/field_board.h"
#include "game/pieces/waypoint.h"

namespace qb {
namespace {

using Squares = FieldBoard::Squares;

bool IsCell(const Ref<Square>& square) {
    return square && !square->IsNone();
}

// Loading refuses a closed loop of fall directions, so both of these walks end.
Squares GetSquareSequenceStep(Squares sequence) {
    while (IsCell(sequence.back()->nextSquare)) sequence.push_back(sequence.back()->nextSquare);
    return sequence;
}

Ref<Square> UpstreamEnd(Ref<Square> square) {
    while (IsCell(square->GetPreviousSquare())) square = square->GetPreviousSquare();
    return square;
}

bool AnyContains(const std::vector<Squares>& sequences, const Ref<Square>& square) {
    return std::ranges::any_of(
        sequences, [&](const Squares& sequence) { return std::ranges::count(sequence, square) > 0; });
}

}  // namespace

// For a fall from A through B to C the sequence is C, B, A.
std::vector<Squares> FieldBoard::ListofSequences(const Squares& startSquares) {
    std::vector<Squares> sequences;
    for (const Ref<Square>& start : startSquares) {
        std::ranges::reverse(sequences.emplace_back(GetSquareSequenceStep({start})));
    }
    return sequences;
}

std::vector<Squares> FieldBoard::GetSquareSequence() const {
    Squares entries;
    for (const Ref<Square>& square : squaresArray) {
        if (square->isEnterPoint) entries.push_back(square);
    }
    // Chains from enter points come first. A square on none of them is traced to its upstream end,
    // which then starts a chain of its own.
    std::vector<Squares> sequences = ListofSequences(entries);
    Squares starts;
    for (const Ref<Square>& square : squaresArray) {
        if (!AnyContains(sequences, square)) starts.push_back(UpstreamEnd(square));
    }
    std::ranges::move(ListofSequences(starts), std::back_inserter(sequences));
    return sequences;
}

// Where chains merge, this joins all that pass through `square`, so shared squares appear more
// than once.
Squares FieldBoard::GetCurrentSequence(Ref<Square> square) const {
    Squares squares;
    for (const Squares& sequence : GetSquareSequence()) {
        if (std::ranges::count(sequence, square) > 0)
            squares.insert(squares.end(), sequence.begin(), sequence.end());
    }
    return squares;
}

// Orders count from the resting end, so a tail shared by two chains gets the same numbers from
// both; `sequence` keeps the chain written last.
void FieldBoard::SetOrderInSequence() {
    for (const Squares& sequence : GetSquareSequence()) {
        for (int order = 0; const Ref<Square>& square : sequence) {
            square->orderInSequence = order++;
            square->sequence = sequence;
        }
    }
}

// The walk moves before it tests, so `square` itself is not considered while something lies
// upstream. Without an enter point it returns the last square reached.
Ref<Square> FieldBoard::GetEnterPoint(Ref<Square> square) {
    // The search passes through holes, and those can close a ring.
    for (size_t steps = square->field->squaresArray.size(); steps > 0; --steps) {
        const Ref<Square> previous = square->GetPreviousSquare();
        if (!previous) break;
        square = previous;
        if (square->isEnterPoint && !square->IsNone()) break;
    }
    return square;
}

// The path may end short of `destination`: if C cannot be entered, going from A through B to C
// gives A, B.
std::vector<Waypoint> FieldBoard::GetWaypoints(Ref<Square> start, Ref<Square> destination) {
    std::vector<Waypoint> path;
    if (!start || start == destination) return path;
    for (Ref<Square> square = start;; square = square->nextSquare) {
        path.emplace_back(square);
        if (square == destination || !square->nextSquare || !square->nextSquare->CanGoInto()) return path;
    }
}

}  // namespace qb
