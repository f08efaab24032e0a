#pragma once

#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/support/drawn_level.h"
#include "support/engine_test.h"

namespace qb {

// The real game scene, played by pointer. Cells are {column, row}, with row 0 at the top.
//
//   Start({.rows = {"r b r r",
//                   "g y p g"}});
//   ASSERT_TRUE(Play({0, 0}, {1, 0}));
//   EXPECT_THAT(Board(), ElementsAre("b . . .", "g y p g"));
class LevelTest : public EngineTest {
protected:
    LevelTest();

    // Loads the game scene, unless it is there, and shows its map. Replace settings assets before it.
    void ShowMap();
    // Starts the level and runs until the player may move; throws if that never happens. Any level before it
    // is taken down, so one test can go through a table of cases.
    void Start(const DrawnLevel& drawn);
    void Start(const playtest::LevelFiles& files);
    void StartShipped(int number);
    // Registers the files under a new level number, which it returns.
    int AddLevel(const playtest::LevelFiles& files);

    // Drags a piece, and returns when the pointer is released.
    void Drag(Vec2i from, Vec2i to);
    void Tap(Vec2i cell);
    // Until no swap or turn is running. It fails the test when that takes a minute, or leaves a faulty board.
    void RunUntilStill();
    // A drag and its whole turn. False when the swap was not kept.
    bool Play(Vec2i from, Vec2i to);
    bool RunUntilState(GameState state, double seconds = 60);

    // Replaces the cell's piece.
    Ref<Item> Put(Vec2i cell, ItemsTypes kind, int color);

    static LevelManager& Manager() { return *LevelManager::THIS; }
    static LevelData& Data() { return *Manager().levelData; }
    static FieldBoard& Field() { return *Manager().field(); }
    static GameState State() { return Manager().gameStatus(); }
    static Ref<Square> Cell(Vec2i cell) { return Field().GetSquare(cell.x, cell.y); }
    static Ref<Item> Piece(Vec2i cell) { return Cell(cell)->item; }
    // See playtest/board_text.h.
    static Rows Board();
    static Rows Layers();

private:
    void Begin(int number);
    void AwaitPlay();

    int lastNumber = 1000;
};

// Counts how often an event is raised while it lives.
class EventCount : public Tracked {
public:
    explicit EventCount(Event<>& event) {
        event.Subscribe(this, [this] { ++count; });
    }

    int count = 0;
};

}  // namespace qb
