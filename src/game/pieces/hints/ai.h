#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "game/pieces/matching/combine.h"

namespace qb {

class FieldBoard;
class IColorableComponent;
class Square;

// Shows the player a move while they think, and asks for a reshuffle when there is none. With the debug
// setting `AI` it makes the move as well. Each search starts the next one, about once a second.
class AI : public Component {
public:
    // A 3 x 3 grid, rows top down: 1 a piece of the colour under test, 2 the piece that moves to the centre.
    using Grid = std::array<int, 9>;

    static inline Ref<AI> THIS;

    // The board is at rest and takes input.
    static bool PlayerMayMove();

    // Starts a search of its own; searches already running go on.
    void CheckPossibleCombines();
    // The first one-colour 2 x 2 block, by colour, column and row; it becomes the hint. The board is the one
    // in play unless another is named: a board of a later sub-level is filled before it comes into play.
    // `passOverPlaced`: a block of pieces that the level placed is passed over, since no recolouring can
    // take it apart and it would hide the blocks after it.
    std::optional<Combine> GetMarmaladeCombines(const FieldBoard* board = nullptr,
                                                bool passOverPlaced = false);
    void showTip(Combine::Items nextMoveItems);

    const Combine::Items& GetCombine() const { return currentPreCombine; }
    bool IsVerticalCombine() const;
    const Ref<Item>& TipItem() const { return tipItem; }

    void InitSprites();
    // The cell, unless a wall keeps its piece from reaching `currentSquare`.
    static Ref<Square> GetSquare(int row, int col, const Ref<Square>& currentSquare);
    // Collects the cell's piece when it has the colour and, for the mover, may leave its cell.
    bool CheckSquare(const Ref<Square>& square, int COLOR, bool moveThis);
    static bool CheckColorCondition(const Ref<Square>& square, int COLOR);
    bool CheckMatrix(const Ref<Square>& square, const Grid& array, int COLOR, int findIndex);
    // The (column, row) offset of a grid entry.
    static Vec2i GetDirection(int num);
    static Ref<Square> GetRelativeSquare(const Ref<Square>& sq, Vec2i offset);
    // Collects the cross neighbours of the colour: returns the vertical ones, `h` the horizontal ones.
    int GetCrossCombine(int row, int col, const Ref<Square>& square, int COLOR, int v, int& h);

    // The pieces of the hint, or of the pattern under test; the one to move first.
    Combine::Items currentPreCombine;
    // The world direction in which `tipItem` moves.
    Vec2 vDirection{0};
    Ref<Item> tipItem;
    bool gotTip = false;
    // A turn clears this, and so drops the hint that was about to show.
    bool allowShowTip = false;

private:
    void OnCreate() override;

    Routine CheckPossibleCombinesCor();
    // Steps through the colours, cells and patterns; true when a pattern's hint ended the search.
    bool SearchBoard();
    // The first move at the cell for the colour, shown as the hint.
    bool FindTipAt(int r, int c0, const Ref<Square>& square, int color);
    bool TryLinePatterns(int r, int c0, const Ref<Square>& square, int color);
    bool TryCrossPattern(int r, int c0, const Ref<Square>& square, int color);
    bool TryBonusPair(const Ref<Square>& square);
    bool TryMulticolor();
    void Hint(const Ref<Item>& mover, Vec2 direction);
    Routine showTipCor(Combine::Items items);

    int tipID = 0;
    int corCount = 0;  // hint routines running
    // After a hint the next search passes over colours at random, so that auto-play varies its moves.
    bool changeTipAI = false;
    Ref<IColorableComponent> itemSprites;
    int maxRow = 0, maxCol = 0;
};

}  // namespace qb
