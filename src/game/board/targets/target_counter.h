#pragma once

#include "game/board/targets/target_container.h"

namespace qb {

class FieldBoard;
class ISquareItemCommon;
class Item;
class LevelData;
class Square;
class TargetGUI;

// Counts one goal. It knows its objects by their sprites, flies a copy of each to the panel, and lowers its
// count when the copy arrives.
class TargetCounter : public Tracked {
public:
    // Reads the star scores of LevelData::THIS, the record being made for play.
    explicit TargetCounter(const TargetObject& targetObject);

    bool IsTargetStars() const { return GetTargetName() == "Stars"; }
    const std::string& GetTargetName() const { return targetLevel->name; }
    bool IsGoalSprite(Sprite sprite) const;
    // Pieces on the bottom row are told by the name of their picture.
    bool IsGoalSpriteName(Sprite sprite) const;

    void CheckTarget(const std::vector<Ref<Item>>& items);
    void CheckTarget(const std::vector<Ref<Square>>& squares, bool afterDestroy);
    // Collects the goal's pieces that rest on an exit.
    void CheckBottom();
    void changeCount(int i);

    // --- Counts: target_counter_counts.cpp

    // With `game`, the stored number for the panel; without, counted anew from the boards.
    int GetCount(bool game);
    bool IsTotalTargetReached() const;
    bool IsTargetReachedSublevel() const;
    // The goal's pieces on the current board and on their way to the panel.
    int CountUnderWay() const;

    void BindGUI(Ref<TargetGUI> gui);

    const TargetContainer* targetLevel;
    CollectingTypes collectingAction;
    Template targetTemplate;
    Sprite extraObject;  // the icon
    std::vector<Sprite> extraObjects;
    // What is left; for a spreading goal, the cells covered. The board counts refresh it.
    mutable int count = 0;
    int Savecount = 0;  // at the start
    int color = -1;
    bool NotFinishUntilMoveOut;
    bool showScores = false;  // the stars goal counts points
    Ref<TargetGUI> TargetGui;

private:
    void OnCheckTarget(const ISquareItemCommon& thing, const SceneObject& object);
    void Collect(SceneObject& picture, Vec2 scale);
    void Spread(const std::vector<Ref<Square>>& squares) const;
    void CheckClearedBlocks();
    void RefreshStars();

    bool CountsFromBoards() const;
    int GetCountForSquares(bool subLevel) const;
    int GetSquareTargetCount(bool subLevel) const;
    int GetSquareSpreadCount(bool subLevel) const;
    int CountGoalSprites(const ISquareItemCommon& thing) const;

    // The playable cells of all boards at the last count of a spreading goal.
    mutable int countALlsquares = 0;
};

}  // namespace qb
