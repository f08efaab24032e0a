#pragma once

#include "engine/base/reset_each_run.h"
#include "engine/resources/template.h"
#include "game/board/board_object.h"
#include "game/pieces/item_interface.h"
#include "game/pieces/items_types.h"
#include "game/pieces/waypoint.h"

namespace qb {

class Animator;
class IColorableComponent;
class IColorGenerator;
class Square;
struct Combine;
struct ItemForEditor;

struct SpawnAmountObj {
    void Describe(Fields& fields);

    // The most that may be on a board at once: of an ingredient, or of a plain piece's plus-five markers.
    int SpawnAmount = 0;
};

// The piece whose blast destroys another. It keeps the piece's identity after the piece itself is gone.
struct ExplodingPiece {
    ExplodingPiece() = default;
    ExplodingPiece(std::nullptr_t) {}
    ExplodingPiece(Item* piece);
    ExplodingPiece(const Ref<Item>& piece);

    Ref<Item> item;
    int identity = -1;
};

// How a piece is asked to go.
struct DestroyOptions {
    bool showScore = false;
    bool particles = true;
    ExplodingPiece explodedItem;
    // Plays the replace effect.
    bool explEffect = false;
};

struct ChangeOptions {
    // Gets the new piece.
    std::function<void(Ref<Item>)> callback;
    // Shields the new piece from the blasts of the combination that made it.
    bool dontDestroyForThisCombine = false;
    // Hits the cell once.
    bool destroyBlock = true;
};

// A piece on a cell of a board. Pieces come from the object pools and go back to them; each kind derives
// from this class.
class Item : public Component,
             public IItemInterface,
             public ISquareItemCommon,
             public IField,
             public IMarmaladeTargetable {
public:
    using Items = std::vector<Ref<Item>>;

    // The physics layer of the pieces' colliders.
    static constexpr std::string_view kLayer = "Item";
    // Of a piece on its cell.
    static constexpr float kRestDepth = -0.2f;

    // The two pieces of the swap in progress.
    static inline Ref<Item> usedItem, usedItemSecond;
    // The piece that the pointer pressed last.
    static inline Ref<Item> pressedItem;

    void Describe(Fields& fields) override;

    // --- Life on the board: item.cpp

    // Puts the piece at rest.
    virtual void InitItem();
    // Wakes the animator that InitItem held back while the picture was still out of place.
    void AnimAwake();
    // Rises each time the piece goes back to its pool; see ItemInPlay.
    int TimesPooled() const { return timesPooled; }
    // Not falling, about to fall or on its way out.
    bool IsAtRest() const { return !falling && !needFall && !destroying; }
    // Its fall has not ended yet: the piece is under way, or has landed and has yet to look for matches.
    bool Landing() const { return fallRoutine.Running(); }
    bool IsCaged() const;
    bool IsOnJelly() const;

    // A piece without colours has a number of its own, which matches nothing.
    int color() const;
    void SetColor(int value);
    void GenColor(IColorGenerator& colorGenerator);
    // On timed levels, now and then gives a new piece a marker that is worth five seconds.
    void CheckPlusFive();

    // These do not look across walls.
    Ref<Item> GetLeftItem() const;
    Ref<Item> GetTopItem() const;

    IItemInterface& GetTopItemInterface() { return *this; }
    bool Explodable() const { return IsExplodable(); }
    bool IsCombinable() const override { return Combinable; }
    bool IsExplodable() const override { return ActivateByExplosion; }
    void SetExplodable(bool setExplodable) override { ActivateByExplosion = setExplodable; }
    bool IsStaticOnStart() const override { return StaticOnStart; }
    bool IsBottom() const override;
    Ref<FieldBoard> GetField() const override { return field; }
    Ref<SceneObject> GetSceneObject() const override { return &Object(); }
    Ref<Item> GetItem() override { return this; }

    // --- Looks: item_picture.cpp

    Sprite GetSprite() const override;
    Ref<SpriteRenderer> GetSpriteRenderer() const override;
    void ForEachSpriteRenderer(const std::function<void(const Ref<SpriteRenderer>&)>& visit) const override;
    void SetOrder(int order) override;
    bool JustCreatedItem() const { return justCreatedItem; }
    // While set, the mask over an entry cell hides the part of the piece that is outside the board.
    void SetJustCreatedItem(bool value);
    // Only the picture goes: a hidden piece keeps its state, and the pool does not hand it out.
    void Hide(bool hide);
    void HideSprites(bool hide);
    void ResetAnimTransform();
    // Keeps the pool from handing the piece out until its picture is put back, `seconds` from now.
    void ResetPackageAnimation(float seconds);
    // Sets a trigger of the piece's animator.
    void PlayAnimation(const std::string& trigger);
    // Shows the piece as part of a hint.
    void PlayTip();
    // Events of the animations.
    void SetAppeared();
    void SetDissapeared() { SmoothDestroy(); }
    void SetAnimationDestroyingFinished() { animationFinished = true; }

    // --- Changing kind: item_type_change.cpp

    ItemsTypes NextType() const { return nextType; }
    void SetNextType(ItemsTypes kind);
    // Replaces the piece on its cell by one of the pending kind and the same colour. Nothing without one.
    void ChangeType(const ChangeOptions& options = {});
    void SetType(ItemsTypes newType, const ChangeOptions& options = {});

    // --- Swapping: item_swap.cpp, item_swap_rules.cpp

    // From now on the piece watches the pointer, which was pressed at `pointer`.
    void BeginDrag(Vec2 pointer);
    void EndDrag();
    // Starts the swap that a drag asks for, and gives the pair. `delta` is the pointer's last movement,
    // backwards.
    std::pair<Ref<Item>, Ref<Item>> SwitchDirection(Vec2 delta);
    // Whether a swap with that neighbour would be accepted, boosts aside. Changes nothing.
    bool CanSwitchWith(Item& partner);
    // The kind combines with its partner here, once a swap is accepted. `item1` is this piece.
    virtual void Check(Ref<Item> /*item1*/, Ref<Item> /*item2*/) {}

    // --- Matches: item_matches.cpp

    // The matches that the piece's colour makes around it. They count towards the turn's combo.
    std::vector<Combine> GetMatchesAround();
    // Destroys those matches and marks the carriers of their bonuses. False when there is none.
    bool DestroyMatchesAround();

    // --- Falling: item_fall.cpp, item_side_fall.cpp

    void ReplaceCurrentSquareToFalling(Ref<Square> newSquare);
    std::vector<Waypoint> GenerateWaypoints(Ref<Square> targetSquare) const;
    // Does nothing unless `needFall` is set and no fall is running.
    void StartFallingTo(std::vector<Waypoint> waypoints);
    void StartFalling();
    // A diagonal fall to the piece's new cell.
    void StartFallingSides();
    // Falls on, straight or else diagonally, when there is room.
    void CheckSquareBelow();
    // Takes the piece off its cell where it is, and ends its fall: nothing it does later may need a cell.
    void LeaveBoard();
    void CheckNearEmptySquares();
    // Nudges the piece along its cell's direction and back. Calls back when it is under way or gives up.
    Routine DirectionAnimation(std::function<void()> callback);
    // Its latest DirectionAnimation.
    RoutineHandle nudge;

    // --- Destruction: item_destroy.cpp

    // Asks the piece to go. A cage takes the hit in its place, and some pieces refuse.
    void DestroyItem(const DestroyOptions& options = {});
    // Takes the piece into a combination: later requests pass it by.
    void MarkDestroying();
    void StopDestroy();
    // Lifts `dontDestroyOnThisMove`; whoever sets that calls this at the end of the turn.
    void OnNextMove() { dontDestroyOnThisMove = false; }
    // Fades out without score, sound or report to the goals.
    void SmoothDestroy();
    // The last step of every piece: creates its pending kind, leaves the cell and goes back to the pool.
    void DestroyBehaviour();

    // --- Set by the template

    ItemsTypes currentType = ItemsTypes::NONE;
    bool Combinable = false;           // takes part in colour matches
    bool CombinableWithBonus = false;  // can be swapped with a bonus without making a match
    bool DestroyByNeighbour = false;   // goes when a cell next to it is hit
    bool ActivateByExplosion = true;
    bool StaticOnStart = false;
    int scoreForItem = 10;
    SpawnAmountObj SpawnAmount;
    Template plusTime;

    // --- Parts

    Ref<Animator> anim;
    Ref<SceneObject> itemAnimTransform;  // the picture, which the animator moves
    // The picture's pose at rest.
    Vec2 defaultTransformPosition{0}, defaultTransformScale{1};
    float defaultTransformRotation = 0;
    Ref<IColorableComponent> colorableComponent;
    Ref<SceneObject> plusTimeObj;

    // --- State

    Ref<FieldBoard> field;
    Ref<Square> square, previousSquare;
    int orderInSequence = 0;
    ItemsTypes nextType = ItemsTypes::NONE;
    // Writing another kind here, from a debugger, converts the piece.
    ItemsTypes debugType = ItemsTypes::NONE;
    // The level's record of the piece, when the level placed it.
    const ItemForEditor* itemForEditor = nullptr;
    bool tutorialItem = false;        // placed by the level
    bool tutorialUsableItem = false;  // may be picked while a tutorial waits
    bool canBePooled = true;

    bool dragThis = false;
    Vec2 deltaPos{0};         // the drag's movement in this frame
    Vec2 switchDirection{0};  // zero until a drag has chosen a side
    Ref<Square> neighborSquare;
    // The partner in a swap; during destruction, the piece whose blast it is.
    Ref<Item> switchItem;
    bool needFall = false;  // has a new cell, and has yet to set off
    bool falling = false;
    int fallingID = 0;  // of the running fall; 0 when none
    // The latest fall, which runs on past its landing to the look for matches. An earlier one that a new fall
    // interrupts ends before it.
    RoutineHandle fallRoutine;

    bool destroying = false;
    bool destroyNext = false;                // the turn destroys it
    bool dontDestroyOnThisMove = false;      // refuses every request to go
    bool dontDestroyForThisCombine = false;  // new, and safe from blasts for a moment
    bool animationFinished = false;
    Ref<Item> explodedItem;
    bool globalExplEffect = false;  // shows the replace effect when destroyed
    // The identity of the blast or pipeline bunch that made or destroys the piece; -1 when none.
    int combinationID = -1;

protected:
    static bool IsPlaying();

    // Each time the pool hands the piece out.
    void OnEnable() override;
    void OnDisable() override;
    // A moment after the piece has come to rest.
    virtual void OnStopFall() {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Routine PeriodicCheck();

    Routine Switching();
    Routine AcceptSwap(Ref<Item> partner, std::vector<Combine> combines);
    void ResetDrag();
    bool IsSwitchAccepted(const Item& partner, bool matched, bool freeMove) const;
    bool IsSwitchBonus(const Item& partner) const;
    // Whether the two kinds are these two, in either order.
    bool ContainsBoth(const Item& partner, ItemsTypes type1, ItemsTypes type2) const;
    bool NotContainsBoth(const Item& partner, ItemsTypes type1, ItemsTypes type2) const;
    void BonusesAnimation(Ref<Item> item1, Ref<Item> item2);
    static void CheckAndChangeTypes(Ref<FieldBoard> board);
    std::vector<Combine> FindCombines() const;

    Routine FallingCor(std::vector<Waypoint> waypoints);
    // Whether the piece ahead is bound beyond this one's cell, in the same direction of fall.
    bool ShouldSkipItem(const Item& ahead) const;
    void StopFallFinished();
    bool IsSameColorFallingNear() const;
    bool CheckNearSquare(bool detected, Ref<Square> cell);

    bool AcceptsDestruction(const ExplodingPiece& exploding) const;
    Routine DestroyCor(DestroyOptions options);
    Routine SmoothDestroyCor();
    Routine DestroyDelay();
    // Leaves the cell and goes back to the pool.
    void OnDestroyItem();

    // Counts the bonuses made during win sequences, which stop after a few.
    static inline int finishBonusCounter = 0;
    static inline const ResetEachRun resets{finishBonusCounter};

    struct PictureLayer {
        Ref<SpriteRenderer> renderer;
        int templateOrder;
    };
    std::vector<PictureLayer> layers;

    int timesPooled = 0;
    Vec2 mousePos{0};  // where the drag began
    bool justCreatedItem = false;
    bool destroyRoutineStarted = false;
};

// A piece for as long as it stays in play. A plain Ref outlasts a trip through the pool, after which the
// object is some other piece.
class ItemInPlay {
public:
    ItemInPlay() = default;
    ItemInPlay(Ref<Item> item) : item(item), timesPooled(item ? item->TimesPooled() : 0) {}

    // Empty once the piece has left the board.
    Ref<Item> Get() const {
        return item && item->TimesPooled() == timesPooled && item->Object().Active() ? item : nullptr;
    }

private:
    Ref<Item> item;
    int timesPooled = 0;
};

}  // namespace qb
