#pragma once

#include "game/board/board_object.h"
#include "game/board/level/square_blocks.h"

namespace qb {

class Disperser;
class IColorGenerator;
class TeleportDirector;

enum class FindSeparating { NONE, HORIZONTAL, VERTICAL };

// One cell of a board. The block layers stacked on a cell are Squares too, and the top one makes its rules.
class Square : public Component, public ISquareItemCommon, public IField, public IMarmaladeTargetable {
public:
    using Squares = std::vector<Ref<Square>>;
    // Named as the ingredients' sprites are.
    enum class IngredientType { ingredient_01, ingredient_02 };

    // The side of a cell in its own units.
    static constexpr float kLocalSize = 1.95f;
    static constexpr int kRandomColor = -1;
    // The order in which neighbours are visited.
    static constexpr std::array<Vec2, 4> kSides{kDown, kUp, kLeft, kRight};

    void Describe(Fields& fields) override;

    // --- Movement rules

    // The top layer; the cell itself when it has none.
    Ref<Square> GetSubSquare() { return subSquares.empty() ? this : subSquares.back(); }
    bool CanGoInto() const { return Top().canMoveIn && !IsUndestroyable(); }
    bool CanGoOut() const { return Top().canMoveOut && !IsUndestroyable(); }
    bool IsObstacle() const { return !CanGoInto() || !CanGoOut(); }
    bool IsNone() const { return type == SquareTypes::NONE; }
    bool IsFree() const { return !IsNone() && !IsObstacle(); }
    bool IsAvailable() const { return !IsNone() && !IsUndestroyable(); }
    bool IsUndestroyable() const { return Top().undestroyable; }
    bool IsHaveDestroybleObstacle() const { return !IsUndestroyable() && !Top().canMoveIn; }
    bool IsBottom() const override { return orderInSequence == 0; }

    // --- Neighbours: square_neighbors.cpp. Restrictions are walls; `safe` clamps into the board.

    // `side` is kUp, kDown, kLeft or kRight.
    Ref<Square> GetNeighbor(Vec2 side, bool considerRestrictions = true, bool safe = false) const;
    Ref<Square> GetNeighborBottom(bool considerRestrictions = true, bool safe = false) const;
    Ref<Square> GetNeighborTop(bool considerRestrictions = true, bool safe = false) const;
    Ref<Square> GetNeighborLeft(bool considerRestrictions = true, bool safe = false) const;
    Ref<Square> GetNeighborRight(bool considerRestrictions = true, bool safe = false) const;
    // Bottom, top, left, right; without holes.
    Squares GetAllNeghborsCross() const;
    Squares GetVerticalNeghbors() const;
    bool IsDirectionRestricted(Vec2 dir) const;
    // Blocks the side for the neighbour as well, unless this is that `neibhour`.
    void SetSquareRestriction(Vec2 dir, bool neibhour = false);
    // (column, row)
    Vec2 GetPosition() const { return Vec2(col, row); }

    // Adds the cell's region of one fall direction to `groups`, or to `group` when that is given; `forPair`
    // keeps to the line across the flow. `group` must point into `groups`.
    std::vector<Squares>& GetGroupsSquare(std::vector<Squares>& groups, Squares* group, bool forPair);

    // A running count, not one per direction; the colour generator avoids colours that reach 2.
    int GetMatchColorAround(int color) const;
    // The connected pieces of this piece's colour; none when they are fewer than `matches`.
    std::vector<Ref<Item>> FindMatchesAround(FindSeparating separating = FindSeparating::NONE,
                                             int matches = 3) const;

    // --- The piece and its fall: square_falling.cpp

    Ref<Item> GetItem() override { return item; }
    // Emptying an entry cell drops the next piece before the call returns.
    void SetItem(Ref<Item> value);

    Ref<Square> GetNextSquare() const { return nextSquare; }
    Ref<Square> GetPreviousSquare(bool safe = false) const;
    Vec2 GetReverseDirection() const;
    // The farthest cell that a piece can fall to from here.
    Ref<Square> GetNextSquareRecursively(const Square& originSquare);
    Squares GetSeqBeforeFromThis() const;
    // Sends the piece on when there is room for it.
    void CheckFallOut();

    // "Above" is upstream in the falling sequence, whichever way that runs.
    Ref<Item> GetItemAbove() const;
    bool IsItemAbove() const;
    bool IsHaveItemsAbove() const;
    bool IsHaveSolidAbove() const;
    // Despite its name: whether a piece above is at rest.
    bool IsHaveFallingItemsAbove() const;
    // A negative colour stands for any.
    bool AnyFallingItemsInSeq(int color = -1) const;
    bool AnyFallingItemsAround(int color = -1) const;

    // --- New pieces: square_generation.cpp, square_spawner.cpp

    // A piece that is `falling` starts one cell upstream; any other is placed on the cell.
    Ref<Item> GenItem(bool falling = true, ItemsTypes itemType = {}, int color = kRandomColor,
                      const ItemForEditor* squareBlockItem = nullptr, bool noAnim = false);
    // Rolls for the next drop; None means a plain piece.
    Spawners getSpawnersProbability(const SingleSpawn& singleSpawn);

    // --- Block layers: square_layers.cpp, square_hits.cpp

    void SetType(const SquareBlocks& sqBlock);
    void SetType(SquareTypes kind, int sqLayer = 1, SquareTypes obstacleType = SquareTypes::NONE,
                 int obLayer = 1);
    void CreateObstacle(SquareTypes obstacleType, int obLayer = 1);
    bool IsTypeExist(SquareTypes kind) const;
    // Hits the cell, and the blocks and spirals next to it. `destroyTarget` also takes a layer that resists.
    void DestroyBlock(bool destroyTarget = false);
    void CheckBigBlockCleared();
    // Of a layer: whether it is on top in every cell that it covers.
    bool IsCleared() const;

    // --- Set-up, in the order that the board calls it: square_setup.cpp

    void SetBorderDirection();
    void SetTeleports();
    void SetOutline();
    void SetSeparators();
    void SetDirection();
    void SetMask();
    // The sides on which an arrow stands out from the cell.
    std::vector<Vec2> ArrowSides() const;

    // --- Pictures: those of the layers, or the cell's own when it has none

    Sprite GetSprite() const override;
    Ref<SpriteRenderer> GetSpriteRenderer() const override;
    void ForEachSpriteRenderer(const std::function<void(const Ref<SpriteRenderer>&)>& visit) const override;
    // The lowest layer that is drawn over the piece, if any is.
    Ref<Square> GetDeepestSubSquareAboveItem() const;

    Ref<FieldBoard> GetField() const override { return field; }
    Ref<SceneObject> GetSceneObject() const override { return &Object(); }

    // --- Set by the template

    SquareTypes type = SquareTypes::NONE;  // on a cell, that of its top layer
    int score = 0;
    bool canMoveIn = false, canMoveOut = false;
    bool cannotBeDestroy = false;  // resists ordinary hits
    bool undestroyable = false;
    bool aboveItem = false;  // drawn over the piece
    Vec2i sizeInSquares{1, 1};
    Sprite borderSprite, separatorSprite;
    Template mask, teleportEffect;

    // --- A cell

    Ref<FieldBoard> field;
    std::shared_ptr<IColorGenerator> colorGenerator;  // the board's
    int row = 0, col = 0;
    Ref<Item> item;              // write it through SetItem
    mutable Squares subSquares;  // bottom first; GetSprite drops the layers destroyed elsewhere
    std::vector<Vec2> directionRestriction;
    int destroyIteration = 0;  // not 0 for a moment after a hit, while further hits are ignored

    Vec2 direction{0};
    Ref<Square> nextSquare;
    Squares slideTargets;  // the cells diagonally ahead that a piece may slide into
    bool isEnterPoint = false;
    Ref<Square> enterSquare;
    bool linkedEnterSquare = false;  // an entry cell feeds its sequence
    Squares sequence;                // the last cell first
    int orderInSequence = 0;
    Squares sequenceBeforeThisSquare;  // nearest first
    bool bottomRow = false;            // ingredients leave the board here
    // The cells that sway together to show their direction; they share the one list.
    std::shared_ptr<const Squares> squaresGroup;

    Vec2i teleportDestinationCoord = kNoCell;
    Ref<Square> teleportDestination, teleportOrigin;
    Ref<TeleportDirector> teleport;

    bool isSpawnerPoint = false;
    SingleSpawn SpawnerType;
    Ref<Disperser> Spawner;

    // --- A layer

    Ref<Square> mainSquare;  // its cell; for a big block, the top left one
    int hashCode = 0;        // that cell's Id
    bool isSquareToClear = false;

private:
    enum class Arrow { None, Entry, Exit };

    void OnFirstFrame() override;

    const Square& Top() const { return subSquares.empty() ? *this : *subSquares.back(); }
    const SquareBlocks& Record() const;
    void FindMoreMatches(int color, std::vector<Ref<Item>>& found) const;
    void OrderItemAndLayers();
    bool FallsAlongGrid() const;

    Ref<SceneObject> GetIngredientItem();
    void GenSpiral();
    Routine CheckNullItem();
    void DropFromSpawner();
    void DropIngredient(const IngredientSpawner& kinds);
    void GenIngredientOneByOne();
    void GenIngredientOneByOne(IngredientType ingredientType);
    void CreateSpawner();

    void CreateSubblock(const Template& layerTemplate, int index, const SquareTypeLayer& layerSquare);
    Square& AddLayer(const Template& layerTemplate, SquareTypes kind);
    void HitNeighbors();
    bool TakeTopLayer(bool destroyTarget);
    bool DropPictureOf(Square& layer);
    void RemoveLayer(Ref<Square> layer);
    Routine CheckClearTarget();

    void AddWall(Sprite sprite, Vec2 side, int sortingOrder);
    void CreateTeleports();
    // The one that marks where the cell's sequence begins or ends.
    Arrow FlowArrow() const;
    void CreateArrow(bool enterPoint);
    // The turn in degrees that maps down onto the fall direction.
    float FallAngle() const;

    Spawners Prev = Spawners::None;
    bool SpawnOneByOne = false;
    IngredientType CurrentIngredientType = IngredientType::ingredient_01;
};

// The component of a block layer's template.
class SubSquare : public Square {};

}  // namespace qb
