/*
 * Plays drawn boards through the whole game with scripted swaps and compares what each swap
 * leaves. A table holds one rule per entry: `Replay` turns its drawing into a level, plays the
 * listed swaps and returns a report with one step for each of them. The test then holds each step
 * against the expected board and score. A last test covers the parser that reads the swaps from
 * text.
 */
#include "game/support/level_test.h"
#include "playtest/move_list.h"
#include "playtest/play_game.h"

namespace qb::playtest {
namespace {

using testing::ElementsAreArray;

// A rule as a replay: a drawn board, its swaps, and the board and score that each swap leaves once still.
// Nothing enters from above, so the result does not depend on the seed.
struct RuleCase {
    const char* name;
    // Drawn from the top row down, one sign for each cell. A dot is an empty cell; a mark behind a
    // letter makes the piece a bonus: | and - are striped, + is a package and ^ a marmalade. A
    // lone * is a multicolour.
    Rows rows;
    // Each swap reads column,row>column,row, counted from 0 at the top left. In the first rule,
    // 0,1>1,1 turns the second row "r b r r y" into "b r r r y". The three reds go for 30 points,
    // and y, p and g drop from the top row into their places.
    const char* moves;
    std::vector<Rows> boards;  // one for each swap; empty when the swap is refused
    // One for each swap, like `boards`; a refused swap has its score here too, 0 where nothing was
    // scored before it.
    std::vector<int> scores;
};

class ReplayTest : public LevelTest {
protected:
    // The level is added to the resources first, and then the fixture's own engine is dropped
    // before the game is played. A malformed move list throws from `ParseMoveList` before the game
    // begins.
    GameReport Replay(const DrawnLevel& drawn, const char* moves) {
        const int level = AddLevel(drawn.Files());
        engine.reset();
        return PlayGame(resources, {.level = level, .moves = ParseMoveList(moves)});
    }
};

// clang-format off
const RuleCase kRules[] = {
    {"a row of three goes and the pieces above fall into it",
     {"g y p g o",
      "r b r r y",
      "p o y b g"},
     "0,1>1,1",
     {{"g . . . o",
       "b y p g y",
       "p o y b g"}},
     {30}},
    {"a swap that makes no match slides back",
     {"g y p g o",
      "r b r r y",
      "p o y b g"},
     "0,0>1,0",
     {{}},
     {0}},
    {"a row of four leaves a piece striped up and down where the dragged one lands",
     {"g r p g o",
      "r b r r y",
      "b o y b g"},
     "1,0>1,1",
     {{". b . . o",
       "g r| p g y",
       "b o y b g"}},
     {40}},
    {"a row of five leaves a multicolour",
     {"g y r g o",
      "r r b r r",
      "b o y b g"},
     "2,0>2,1",
     {{". . b . .",
       "g y * g o",
       "b o y b g"}},
     {50}},
    {"an L of five leaves a package at the corner",
     {"g r p g o",
      "y r o y g",
      "r b r r y",
      "b o y b g"},
     "0,2>1,2",
     {{". . . . o",
       "y g p g g",
       "b r+ o y y",
       "b o y b g"}},
     {50}},
    {"a T of five leaves a package",
     {"g r p g o",
      "y r o y g",
      "r b r y b",
      "p r y b g"},
     "1,3>1,2",
     {{". . . g o",
       ". g p y g",
       "y r+ o y b",
       "p b y b g"}},
     {50}},
    {"a square of four leaves a marmalade",
     {"g y p g o",
      "r r b y g",
      "r b r y b"},
     "1,2>2,2",
     {{". . p g o",
       ". y b y g",
       "g r^ b y b"}},
     {40}},
    {"a striped piece in a match clears its column",
     {"g y p g o",
      "b p o y g",
      "r r| y b o",
      "p b r o y"},
     "2,3>2,2",
     {{". . . . o",
       ". . g y g",
       "b p o b o",
       "p g y o y"}},
     {60}},
    {"a multicolour swapped with a piece takes every piece of that colour",
     {"g y p g o",
      "b * b y g",
      "r b r y b"},
     "1,1>1,2",
     {{". . . g .",
       "g . p y o",
       "r y r y g"}},
     {40}},
    {"two striped pieces swapped clear the row and the column of the dragged one's new cell",
     {"g y p g o",
      "b p o y g",
      "y r| b- o y",
      "p o y b g"},
     "1,2>2,2",
     {{". . . . .",
       "g . . . o",
       "b p y y g",
       "p o g b g"}},
     {60}},
    {"a striped piece swapped with a package clears three rows and three columns",
     {"g y p g o",
      "b p o y g",
      "y r| b+ o y",
      "p o y b g",
      "g b p o y"},
     "1,2>2,2",
     {{". . . . .",
       ". . . . .",
       ". . . . .",
       ". . . . o",
       ". . g o y"}},
     {190}},
    {"a package in a match blows up the block around it",
     {"g y p g o",
      "b p r y g",
      "y r+ b r o",
      "p o y b g",
      "g b p o y"},
     "2,1>2,2",
     {{". . . . .",
       ". . . o g",
       ". . g y o",
       "g y p b g",
       "g b p o y"}},
     {100}},
    {"two multicolours sweep the board a column at a time, and what slides into a swept column stays",
     {"g y p g o",
      "b * * y g",
      "p o y b g"},
     "1,1>2,1",
     {{". . . . .",
       ". . . . .",
       "y p . o ."}},
     {110}},
    {"a row of seven bent at its end into a column of seven, standing from the start, goes at the end of the first turn",
     {"g y b p g y r",
      "b p g y b p r",
      "g y b p g y r",
      "b p g y b p r",
      "g y b p g y r",
      "y y p y b p r",
      "r r r r r r r"},
     "2,5>3,5",
     {{". . . . . . .",
       ". . p . . . .",
       "g y b y b . .",
       "b p g p g y g",
       "g y b y b p p",
       "b p g p g y y",
       "g y b p b p *"}},
     {160}},
    {"a swap that bends a row of seven into a column of seven",
     {"g y b p g y r",
      "b p g y b p r",
      "g y b p g y r",
      "b p g y b p r",
      "g y b p g y r",
      "b p g y b r r",
      "r r r r r p r"},
     "5,5>5,6",
     {{". . . . . . .",
       "g y b p . . .",
       "b p g y b . .",
       "g y b p g y g",
       "b p g y b p p",
       "g y b p g y y",
       "b p g y b p *"}},
     {130}},
};
// clang-format on

TEST_F(ReplayTest, EachRuleGivesItsBoardAndScore) {
    for (const RuleCase& rule : kRules) {
        SCOPED_TRACE(rule.name);
        const GameReport report = Replay({.rows = rule.rows}, rule.moves);
        // Ends the test here if the counts differ, as the loop below indexes the steps by the
        // number of the expected board.
        ASSERT_EQ(report.steps.size(), rule.boards.size());
        EXPECT_TRUE(report.faults.empty()) << report.ToJson();
        for (size_t move = 0; move < rule.boards.size(); ++move) {
            const ReplayStep& step = report.steps[move];
            SCOPED_TRACE(step.ToJson());
            // An empty expected board stands for a refused swap. In the second rule 0,0>1,0 only
            // trades g and y in the top row, which lines up nothing, so the step must not be kept.
            // Its board is then not compared, but its score still is.
            EXPECT_EQ(step.kept, !rule.boards[move].empty());
            if (step.kept) {
                EXPECT_THAT(step.board, ElementsAreArray(rule.boards[move]));
            }
            EXPECT_EQ(step.score, rule.scores[move]);
        }
    }
}

TEST(MoveList, ReadsSwapsOfNeighboursAndRefusesTheRest) {
    // Spaces before, after and between the swaps are skipped, however many there are.
    const std::vector<ScriptedSwap> swaps = ParseMoveList(" 2,0>3,0  1,4>1,5 ");
    ASSERT_EQ(swaps.size(), 2u);
    EXPECT_EQ(swaps[1].from, Vec2i(1, 4));
    EXPECT_EQ(swaps[1].to, Vec2i(1, 5));
    // The text form is the notation that the parser reads, without the spaces.
    EXPECT_EQ(swaps[0].Text(), "2,0>3,0");
    // In turn: no swap at all, a cell two columns away, a diagonal neighbour, a wrong sign between
    // the cells, a trailing comma, a letter for a number, and two swaps joined by something other
    // than a space.
    for (const char* refused :
         {"", "2,0>4,0", "2,0>3,1", "2,0-3,0", "2,0>3,0,", "a,0>1,0", "2,0>3,0x1,0>1,1"})
        EXPECT_THROW(ParseMoveList(refused), std::invalid_argument) << refused;
}

}  // namespace
}  // namespace qb::playtest
