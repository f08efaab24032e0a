/*
 * Tests one cell and colour against the known shapes of a move. FindTipAt tries lines, squares,
 * the cross and a pair of bonus pieces in that order, and the first match becomes the hint. The
 * checks collect pieces in currentPreCombine, and several pick the mover by its place in that
 * list, so the order of collecting matters. A match sets tipItem and vDirection and hands the list
 * to showTip. TryMulticolor stands apart and looks at the whole board.
 */
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr int kGridSide = 3;
constexpr int kCollectedForLine = 3;
// Three resting pieces and the one that moves in.
constexpr int kCollectedForBlock = 4;

// The mover steps into the scanned cell and ends a line with the two partners. Offsets are (column, row).
struct LinePattern {
    Vec2i mover, partner1, partner2;
};
// In the first entry the mover comes up from below the scanned cell, and the partners are one and
// two cells to its left.
constexpr LinePattern kLinePatterns[] = {
    {{0, 1}, {-1, 0}, {-2, 0}},  {{0, -1}, {-1, 0}, {-2, 0}}, {{0, 1}, {1, 0}, {2, 0}},
    {{0, -1}, {1, 0}, {2, 0}},   {{1, 0}, {0, -1}, {0, -2}},  {{1, 0}, {0, 1}, {0, 2}},
    {{-1, 0}, {0, -1}, {0, -2}}, {{-1, 0}, {0, 1}, {0, 2}},   {{-1, 0}, {1, 0}, {2, 0}},
    {{1, 0}, {-1, 0}, {-2, 0}},  {{0, -1}, {0, 1}, {0, 2}},   {{0, 1}, {0, -1}, {0, -2}},
};

// findIndex is the place of the 2 in the grid. In the first pattern that is 7, the cell below the
// centre: its piece moves up and completes the upper left 2 x 2.
struct SquarePattern {
    AI::Grid grid;
    int findIndex;
};
constexpr SquarePattern kSquarePatterns[] = {
    {{1, 1, 0, 1, 0, 0, 0, 2, 0}, 7}, {{1, 1, 0, 1, 0, 2, 0, 0, 0}, 5}, {{0, 1, 1, 0, 0, 1, 0, 2, 0}, 7},
    {{0, 1, 1, 2, 0, 1, 0, 0, 0}, 3}, {{0, 0, 0, 2, 0, 1, 0, 1, 1}, 3}, {{0, 2, 0, 0, 0, 1, 0, 1, 1}, 1},
    {{0, 2, 0, 1, 0, 0, 1, 1, 0}, 1}, {{0, 0, 0, 1, 0, 2, 1, 1, 0}, 5},
};

// A (column, row) step as a world direction, whose y grows upwards.
Vec2 World(Vec2i step) {
    return {static_cast<float>(step.x), static_cast<float>(-step.y)};
}

Vec2i CellOf(const Square& square) {
    return {square.col, square.row};
}

// Rows count downwards and world y upwards, so from row 4 to row 3 in the same column gives (0,
// 1).
Vec2 Toward(const Square& from, const Square& to) {
    return World(CellOf(to) - CellOf(from));
}

bool LetsOut(const Ref<Item>& item) {
    return item->square && item->square->CanGoOut();
}

}  // namespace

Ref<Square> AI::GetSquare(int row, int col, const Ref<Square>& currentSquare) {
    const Ref<Square> target = LevelManager::THIS->GetSquare(col, row);
    if (!target) return {};
    const Vec2i apart = CellOf(*currentSquare) - Vec2i(col, row);
    // One step from the target towards the current cell. For a target two columns to the left,
    // apart is (2, 0) and the step (1, 0).
    const Vec2i step = glm::sign(apart);
    const Vec2 d = World(step);
    if (target->IsDirectionRestricted(d)) return {};
    // Only the cell next to the target is tested as the one between, which is enough for the
    // distances of up to two that the patterns use.
    if (std::max(std::abs(apart.x), std::abs(apart.y)) > 1) {
        const Ref<Square> between = LevelManager::THIS->GetSquare(col + step.x, row + step.y);
        if (between && between->IsDirectionRestricted(d)) return {};
    }
    return target;
}

// The cell must hold a piece; the callers test that first. During the tutorial only pieces marked
// for it count.
bool AI::CheckColorCondition(const Ref<Square>& square, int COLOR) {
    const Ref<Item>& item = square->item;
    if (item->color() != COLOR || !item->Combinable) return false;
    return LevelManager::GetGameStatus() != GameState::Tutorial || item->tutorialItem;
}

bool AI::CheckSquare(const Ref<Square>& square, int COLOR, bool moveThis) {
    if (!square || !square->item || !CheckColorCondition(square, COLOR)) return false;
    if (moveThis && !square->CanGoOut()) return false;
    // Added on success only, so callers can tell a full match from the size of the list or from
    // their count.
    currentPreCombine.push_back(square->item);
    return true;
}

Vec2i AI::GetDirection(int num) {
    if (num < 0 || num >= kGridSide * kGridSide) return {0, 0};
    // Index 0 gives (-1, -1), the upper left; 4 gives the centre and 7 gives (0, 1), the cell
    // below it.
    return {num % kGridSide - 1, num / kGridSide - 1};
}

Ref<Square> AI::GetRelativeSquare(const Ref<Square>& sq, Vec2i offset) {
    if (sq->IsDirectionRestricted(World(offset))) return {};
    // Looks in the cell's own field, not the level's current one, so a board that is not yet in
    // play can be checked too.
    return sq->field->GetSquare(sq->col + offset.x, sq->row + offset.y);
}

bool AI::CheckMatrix(const Ref<Square>& square, const Grid& array, int COLOR, int findIndex) {
    if (!square) return false;
    const Vec2i travel = -GetDirection(findIndex);
    // Set before the pattern is known to match, so it belongs to a hint only when this returns
    // true.
    vDirection = World(travel);
    for (int i = 0; i < kGridSide * kGridSide; ++i) {
        if (array[i] == 0) continue;
        const Vec2i p = CellOf(*square) + GetDirection(i);
        // Rejects a grid that reaches over the edge the mover comes from: when it travels up, (0,
        // -1), no used cell may lie below the last row.
        if ((travel.x > 0 && p.x < 0) || (travel.x < 0 && p.x > maxCol - 1) || (p.y < 0 && travel.y > 0) ||
            (travel.y < 0 && p.y > maxRow - 1))
            return false;
    }
    const Ref<Square> mover = GetRelativeSquare(square, GetDirection(findIndex));
    int count = 0;
    // The mover is collected first, so that it leads the hint.
    for (int i = 0; i < kGridSide * kGridSide; ++i) {
        if (array[i] == 2) count += CheckSquare(mover, COLOR, true);
    }
    for (int i = 0; i < kGridSide * kGridSide; ++i) {
        if (array[i] == 1) count += CheckSquare(GetRelativeSquare(square, GetDirection(i)), COLOR, false);
    }
    // The mover's cell must also accept the piece that is swapped back into it. A grid without a
    // 2, such as the 2 x 2 block, collects all four pieces in the second loop.
    if (count != kCollectedForBlock || !mover || !mover->CanGoInto()) return false;
    showTip(currentPreCombine);
    // showTipCor reads tipItem only after its waits, so it can be set after the call. The front is
    // the mover, or for a grid without a 2 the block's first piece.
    tipItem = currentPreCombine.front();
    return true;
}

int AI::GetCrossCombine(int row, int col, const Ref<Square>& square, int COLOR, int v, int& h) {
    h = 0;
    const auto collect = [&](int r, int c) {
        if (r < 0 || r >= maxRow || c < 0 || c >= maxCol) return false;
        // Across a wall no piece joins the line, so the move that it shows would be refused.
        const Ref<Square> neighbour = GetSquare(r, c, square);
        if (!neighbour || !neighbour->item || !CheckColorCondition(neighbour, COLOR)) return false;
        currentPreCombine.push_back(neighbour->item);
        return true;
    };
    // The order below, above, left, right is a rule: TryCrossPattern picks its mover by index from
    // it.
    v += collect(row + 1, col);
    v += collect(row - 1, col);
    h += collect(row, col - 1);
    h += collect(row, col + 1);
    return v;
}

bool AI::FindTipAt(int r, int c0, const Ref<Square>& square, int color) {
    if (TryLinePatterns(r, c0, square, color)) return true;
    for (const auto& [grid, findIndex] : kSquarePatterns) {
        if (CheckMatrix(square, grid, color, findIndex)) return true;
        // A failed pattern may have collected some of its pieces, which would spoil the next one's
        // list.
        currentPreCombine.clear();
    }
    return TryCrossPattern(r, c0, square, color) || TryBonusPair(square);
}

bool AI::TryLinePatterns(int r, int c0, const Ref<Square>& square, int color) {
    const auto inBoard = [&](Vec2i offset) {
        const Vec2i cell = Vec2i(c0, r) + offset;
        return cell.x >= 0 && cell.x < maxCol && cell.y >= 0 && cell.y < maxRow;
    };
    const auto at = [&](Vec2i offset) { return GetSquare(r + offset.y, c0 + offset.x, square); };
    for (const auto& [mover, partner1, partner2] : kLinePatterns) {
        if (!inBoard(mover) || !inBoard(partner1) || !inBoard(partner2)) continue;
        CheckSquare(at(mover), color, true);
        // A cell that is missing or walled off adds nothing, so the list stays short of three and
        // the pattern fails.
        CheckSquare(at(partner1), color, false);
        CheckSquare(at(partner2), color, false);
        if (std::ssize(currentPreCombine) == kCollectedForLine && square->CanGoInto()) {
            // The mover's offset points away from the scanned cell, so its negative is the way it
            // travels.
            vDirection = World(-mover);
            tipItem = currentPreCombine.front();
            showTip(currentPreCombine);
            return true;
        }
        currentPreCombine.clear();
    }
    return false;
}

bool AI::TryCrossPattern(int r, int c0, const Ref<Square>& square, int color) {
    int h = 0;
    const int v = GetCrossCombine(r, c0, square, color, 0, h);
    // At least three of the four neighbours must have the colour, and the cell's own piece must be
    // able to change places with one of them.
    if (std::ssize(currentPreCombine) < kCollectedForLine || !square->CanGoInto() || !square->CanGoOut())
        return false;
    Ref<Item> mover;
    // Here v is 2 and h is 1: the list holds the piece below, the one above and one at the side.
    // The side piece, index 2, moves in and completes a vertical line.
    if (v > h && LetsOut(currentPreCombine[2])) {
        mover = currentPreCombine[2];
    } else if (v < h && LetsOut(currentPreCombine[0])) {
        // Here v is 1 and h is 2, so index 0 is the single vertical piece, which completes a
        // horizontal line.
        mover = currentPreCombine[0];
    } else if (v == h && std::ssize(currentPreCombine) == kCollectedForBlock &&
               LetsOut(currentPreCombine[0])) {
        // All four neighbours match; the one below moves up between the left and right ones.
        mover = currentPreCombine[0];
    }
    if (!mover) return false;
    tipItem = mover;
    vDirection = Toward(*mover->square, *square);
    showTip(currentPreCombine);
    return true;
}

bool AI::TryBonusPair(const Ref<Square>& square) {
    const Ref<Item> item = square->item;
    const bool bonus = item->currentType != ItemsTypes::NONE && item->currentType != ItemsTypes::TimeBomb;
    // The cross check may have left pieces in the list. More than two mean that it found a line
    // but could not use it, and no pair is tried then.
    if (!bonus || !item->Combinable || !item->CombinableWithBonus || !square->CanGoInto() ||
        !square->CanGoOut() || std::ssize(currentPreCombine) > 2)
        return false;
    currentPreCombine.clear();
    for (const Ref<Square>& neighbour : square->GetAllNeghborsCross()) {
        const Ref<Item>& partner = neighbour->item;
        if (!partner || partner->currentType == ItemsTypes::NONE || !partner->CombinableWithBonus) continue;
        if (!partner->Combinable || !neighbour->CanGoOut()) return false;
        currentPreCombine = {item, partner};
        // The scanned cell's own piece is the mover here, unlike in the line patterns, where a
        // neighbour moves in.
        Hint(item, Toward(*square, *neighbour));
        return true;
    }
    return false;
}

bool AI::TryMulticolor() {
    for (const Ref<Item>& item : LevelManager::THIS->field()->GetItems(false, {}, false)) {
        if (item->currentType != ItemsTypes::MULTICOLOR) continue;
        if (!item->square->CanGoOut()) return false;
        for (const Ref<Square>& neighbour : item->square->GetAllNeghborsCross()) {
            // No colour is compared, since the neighbour's kind alone decides whether it can be
            // the partner.
            if (!neighbour->item || !neighbour->CanGoOut()) continue;
            // The swap refuses these pairs; hinting one would keep a board without a move from its reshuffle.
            const ItemsTypes kind = neighbour->item->currentType;
            if (kind == ItemsTypes::INGREDIENT || kind == ItemsTypes::SPIRAL) continue;
            currentPreCombine = {item, neighbour->item};
            Hint(item, Toward(*item->square, *neighbour));
            return true;
        }
        return false;
    }
    return false;
}

// currentPreCombine has to hold the pair before this call, because the list is passed on as it
// stands.
void AI::Hint(const Ref<Item>& mover, Vec2 direction) {
    tipItem = mover;
    vDirection = direction;
    showTip(currentPreCombine);
}

}  // namespace qb
