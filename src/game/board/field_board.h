#pragma once

#include "game/board/level/field_data.h"
#include "game/board/square.h"

namespace qb {

class TargetComponent;
struct Combine;
struct Waypoint;

// The grid of one sub-level. Every position holds a cell, holes included; rows grow downwards.
class FieldBoard : public Component {
public:
    using Squares = std::vector<Ref<Square>>;
    using Items = std::vector<Ref<Item>>;

    void Describe(Fields& fields) override;

    // --- Construction and placement: field_board.cpp

    // Builds and fills the board from `fieldData`. Some frames later the state becomes WaitForPopup.
    void CreateField(std::shared_ptr<IColorGenerator> generator);
    // Destroys the pieces and the cells, and leaves an empty grid.
    void Clear();

    // In world space. The board's position is that of its pivot, the centre of the grid.
    Vec2 GetPosition() const;
    // Takes the pieces along, for the screen fit moves a filled board.
    void SetPosition(Vec2 position);
    void SetPosY(int y);
    Vec2 GetCenter() const;
    // Spans the centres of the corner cells.
    Rect GetFieldRect() const;

    // --- Filling: field_board_fill.cpp

    void GenerateNewItems(bool falling = true);
    static void GenSimpleItem(bool falling, Square& square);
    // One new colour for each of their pieces that the level did not place.
    void ChangeFoundCombines(const std::vector<Combine>& combines);
    void ChangeFoundCombines(const std::vector<Items>& combines);
    // New colours for the plain pieces.
    void RegenItems(bool falling = true);
    void CreateMarmalade();
    // A debugging aid: makes a square of four in the middle of the board.
    void CreateTestItems();

    // --- Cells: field_board_queries.cpp

    // Empty off the board, unless `safe` clamps the position into it.
    Ref<Square> GetSquare(int col, int row, bool safe = false) const;
    Ref<Square> GetSquare(Vec2 position) const;
    const Squares& GetSquares() const { return squaresArray; }
    // Holes included, whatever the flag.
    Squares GetSquares([[maybe_unused]] bool withUndestroyble) const { return squaresArray; }
    Squares GetBottomRow() const;
    Squares GetTopRow() const;
    Ref<Square> GetTopSquareInCol(int col) const;
    Squares GetEmptySquares() const;
    Squares GetSimpleItemsInRow(int count) const;
    // Both ends are included, and a position off the board gives an empty entry.
    Squares GetFieldSeqment(Vec2i corner, Vec2i size) const;
    // The block layers of that kind.
    int CountSquaresByType(SquareTypes kind) const;

    // --- Pieces: field_board_items.cpp

    Items GetItems(bool onlySimple = false, const Items& exceptItems = {}, bool nonDestroying = true) const;
    // Up to `count` different plain pieces.
    Items GetRandomItems(int count) const;
    // The bonus pieces.
    Items GetAllExtaItems() const;
    Items GetItemsByColor(int color) const;
    Items GetLonelyItemsOrCage() const;
    Items GetJustCreatedItems() const;
    Items GetItemsFromBottomOrder() const;
    std::vector<Items> GetMatches(FindSeparating separating = FindSeparating::NONE, int matches = 3) const;
    // The marks of the goal blocks and goal pieces.
    std::vector<Ref<TargetComponent>> GetTargetObjects() const;
    // The board whose goal the mark counts towards: its piece's, else its block's.
    static const FieldBoard* BoardOf(const TargetComponent& mark);
    // Blows up the 3 x 3 block around the cell.
    void DestroyItemsAround(Ref<Square> square, Ref<Item> explodedItem);

    // --- Falling: field_board_sequences.cpp

    // The chains of cells that pieces fall along, each with its last cell first.
    std::vector<Squares> GetSquareSequence() const;
    // One for each start cell.
    static std::vector<Squares> ListofSequences(const Squares& startSquares);
    Squares GetCurrentSequence(Ref<Square> square) const;
    static Ref<Square> GetEnterPoint(Ref<Square> square);
    // Both ends are included; the path stops short of a cell that cannot be entered. Empty without a start,
    // or when the start is the destination.
    static std::vector<Waypoint> GetWaypoints(Ref<Square> start, Ref<Square> destination);

    // --- Set by the template

    Template squareTemplate;
    Sprite squareSprite1;  // of every other cell
    Template outline1, outline2, outline3;
    float squareWidth = 1.2f, squareHeight = 1.2f;
    Vec2 firstSquarePosition{0};

    FieldData fieldData;
    Squares squaresArray;  // row by row
    int enterPoints = 0;
    // The pieces that GetMatches has put in a group, or found too few to make one.
    mutable Items countedSquares;
    // Random ingredients come with the refills; otherwise with the first fill.
    bool IngredientsByEditor = false;
    std::shared_ptr<IColorGenerator> colorGenerator;

private:
    void CreateSquare(int col, int row, bool chessColor);
    void LinkSquares();
    void SetOrderInSequence();
    void LinkSlides();
    void SetPivot();
    // Recolours the ready-made matches of the fill, then releases the level.
    Routine DeleteMatches(bool excludeTutorialItems);

    Ref<SceneObject> pivot;
};

}  // namespace qb
