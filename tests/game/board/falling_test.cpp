/*
 * Draws small boards and checks the ways pieces take across them: along each cell's direction,
 * round corners, through teleports and aslant, but not through walls or holes. One table bursts a
 * piece and compares the whole board once it is still, and the other cases look at the sequences
 * that cells form, the refill from an entry and the neighbours a wall separates.
 */
#include "engine/render/camera.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/board_test.h"

namespace qb {
namespace {

using FallingPathTest = BoardTest;

// In the rows, # is a hole and a dot an empty cell. For "straight before aslant", the burst at (1,
// 1) could be filled by y from above or by r from the upper left, and y must win.
TEST_F(FallingPathTest, PiecesFallWhereTheBoardLeadsThem) {
    const struct {
        const char* name;
        Rows before;
        Vec2i burst;
        Rows after;
    } cases[] = {
        {"down", {"r", "b", "g"}, {0, 2}, {".", "r", "b"}},
        {"up", {"r:up", "b:up", "g:up"}, {0, 0}, {"b", "g", "."}},
        {"left", {"r:left b:left g:left"}, {0, 0}, {"b g ."}},
        {"right", {"r:right b:right g:right"}, {2, 0}, {". r b"}},
        // The hole above the middle cell cuts the row's sequence there, so r may slide in aslant.
        {"round a corner", {"r # #", "b:right g:right y:right"}, {2, 1}, {". # #", "b r g"}},
        {"not through a hole", {"r", "#", "g"}, {0, 2}, {"r", "#", "."}},
        {"not through a wall", {"r:wallB", "g"}, {0, 1}, {"r", "."}},
        {"not against the flow", {"r", "g:up"}, {0, 1}, {"r", "."}},
        {"not out of a wire", {"r", "b:wire", "g"}, {0, 2}, {"r", "b", "."}},
        {"aslant under a rock", {"r ?:rock", "b g"}, {1, 1}, {". X", "b r"}},
        {"aslant under a hole", {"# r", "g b"}, {0, 1}, {"# .", "r b"}},
        {"aslant on a board that falls right", {"r:right b:right", "# g:right"}, {1, 1}, {". b", "# r"}},
        {"straight before aslant", {"r y", "b g"}, {1, 1}, {"r .", "b y"}},
        {"through a teleport", {"r # # g", "b:port # # y"}, {3, 1}, {". # # b", "r # # g"}},
        {"past nothing under a teleport", {"r:port # # g", "b # # y"}, {0, 1}, {"r # # g", ". # # y"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The teleport leads to (3, 0) in every case, but acts just where a row names it.
        Draw({.rows = each.before, .legend = R"("port": { "teleportCoordinatesLinked": [3, 0] })"});
        Burst(each.burst);
        EXPECT_EQ(Board(), each.after);
    }
}

// The way runs down the first column, through the teleport to (3, 1), up, left and down again to
// (2, 1). All seven cells that are not holes lie on it.
TEST_F(FallingPathTest, OneEntryRefillsAWindingBoard) {
    Draw({.rows = {".:in # . .:left", ". # . .:up", ".:port # # #"},
          .legend = R"("port": { "teleportCoordinatesLinked": [3, 1] })"});
    RunSeconds(1);
    RunUntilStill();
    EXPECT_EQ(Field().GetItems().size(), 7u);
}

TEST_F(FallingPathTest, SequencesRunFromTheirLastCellToTheirEntry) {
    Draw({.rows = {"# r:in g", "b:in y:port p", "g b ?:rock"},
          .legend = R"("port": { "teleportCoordinatesLinked": [0, 1] })"});
    EXPECT_THAT(Cell({1, 0})->sequence, ElementsAre(Cell({0, 2}), Cell({0, 1}), Cell({1, 1}), Cell({1, 0})));
    // Places count from the last cell, which is 0, so this cell is third.
    EXPECT_EQ(Cell({1, 1})->orderInSequence, 2);
    // The teleport's exit is fed by its entrance, even though the exit is marked as an entry
    // itself.
    EXPECT_EQ(Cell({0, 1})->GetPreviousSquare(), Cell({1, 1}));
    // The cell under a teleport's entrance counts that entrance as its previous cell, so it is left out of
    // every sequence; a hole starts a sequence of its own, down through what lies below it.
    EXPECT_EQ(Cell({1, 2})->GetPreviousSquare(), Cell({1, 1}));
    EXPECT_THAT(Cell({1, 2})->sequence, ElementsAre());
    EXPECT_THAT(Cell({0, 0})->sequence, ElementsAre(Cell({0, 2}), Cell({0, 1}), Cell({0, 0})));
    EXPECT_TRUE(Cell({0, 2})->linkedEnterSquare);
    EXPECT_FALSE(Cell({2, 1})->linkedEnterSquare);
}

TEST_F(FallingPathTest, AWallPartsItsCellsForSwapsAndMatches) {
    Draw({.rows = {"r:wallR b r r", "b r g y"}});
    EXPECT_FALSE(Cell({1, 0})->GetNeighborLeft());
    // With false the lookup passes over the wall.
    EXPECT_EQ(Cell({1, 0})->GetNeighborLeft(false), Cell({0, 0}));
    EXPECT_FALSE(Play({0, 0}, {1, 0}));
    // The swap lifts r into a run of three. The r beyond the wall stays, where without the wall it
    // would have made a fourth.
    EXPECT_TRUE(Play({1, 1}, {1, 0}));
    EXPECT_THAT(Board(), ElementsAre("r . . .", "b b g y"));
}

}  // namespace
}  // namespace qb
