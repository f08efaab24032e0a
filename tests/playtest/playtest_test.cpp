#include <fmt/core.h>
#include <sys/wait.h>

#include "engine/base/log.h"
#include "game/board/level/loading_manager.h"
#include "game/support/level_test.h"
#include "playtest/board_faults.h"
#include "playtest/play_game.h"
#include "support/temp_folder.h"

namespace qb::playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PlaytestTest : public LevelTest {
protected:
    // Every game has an engine of its own.
    GameReport PlayAlone(const GameOptions& options) {
        engine.reset();
        return PlayGame(resources, options);
    }

    // Goes through both players and the frame rates as `number` rises.
    void ExpectCleanGame(int level, int number) {
        constexpr int kFrameRates[] = {20, 60, 200};
        const GameOptions options{level, number, kFrameRates[number % 3],
                                  number % 2 ? Player::random : Player::greedy};
        const GameReport report = PlayAlone(options);
        EXPECT_TRUE(report.IsClean())
            << options.fps << " " << EnumName(options.player) << " " << report.ToJson();
    }
};

TEST_F(PlaytestTest, EveryShippedLevelPlaysToItsEnd) {
    const int last = LoadingManager::GetLastLevelNum();
    for (int level = 1; level <= last; ++level) ExpectCleanGame(level, level);
}

TEST_F(PlaytestTest, GeneratedBoardsPlayToTheirEnd) {
    for (int seed = 1; seed <= 24; ++seed) ExpectCleanGame(AddLevel(GenerateLevel(seed)), seed);
}

// In this game a thought ends in the frame in which a reshuffle hands the board back, while its pieces are
// still too small for a press to find.
TEST_F(PlaytestTest, APlayerThinksAgainWhenTheBoardWasReshuffledMeanwhile) {
    const GameReport report = PlayAlone({.level = 39, .seed = 10, .fps = 60, .player = Player::greedy});
    EXPECT_TRUE(report.IsClean()) << report.ToJson();
}

// This board still settles as play begins; that settling is nobody's move and ends no turn.
TEST_F(PlaytestTest, ABoardThatSettlesAsPlayBeginsEndsNoTurn) {
    constexpr int kLevel = 342;
    GenerateLevel(kLevel, false).AddTo(resources, kLevel);
    const GameReport report = PlayAlone({.level = kLevel, .seed = 1, .fps = 60, .player = Player::greedy});
    EXPECT_TRUE(report.IsClean()) << report.ToJson();
}

// The random player's swaps here make bonuses after their first pieces are gone; a turn that ended before
// the swap was through would be followed by a second one for the same move.
TEST_F(PlaytestTest, ATurnLastsUntilTheSwapIsThrough) {
    for (const int fps : {20, 60, 200}) {
        const GameReport report = PlayAlone({.level = 5, .seed = 2, .fps = fps, .player = Player::random});
        EXPECT_TRUE(report.IsClean()) << fps << " " << report.ToJson();
    }
}

// A block of four that the level placed whole came first in the search for ready-made blocks, and the
// first fill stopped there, leaving a yellow block of dealt pieces standing at the start.
TEST_F(PlaytestTest, TheFirstFillTakesApartEveryBlockThatItCan) {
    constexpr int kLevel = 1664;
    GenerateLevel(kLevel).AddTo(resources, kLevel);
    const GameReport report = PlayAlone({.level = kLevel, .seed = 1, .fps = 20, .player = Player::greedy});
    EXPECT_TRUE(report.IsClean()) << report.ToJson();
}

// Won by a chain of cascades and a win show that score all along: more than a minute without a chance to
// move is no stall while the game scores. Which of these games shows it moves with the scenes' contents,
// since a marmalade reseeds the rules' draws from its object's id, so the test takes several and needs one.
TEST_F(PlaytestTest, AGameThatScoresAllAlongIsNoStall) {
    struct Game {
        int level, seed;
    };
    constexpr Game kGames[] = {{2851, 1}, {2851, 9}, {2851, 23}, {2851, 39}, {2851, 56}, {3464, 2}};
    for (const int level : {2851, 3464}) GenerateLevel(level, false).AddTo(resources, level);
    int longWins = 0;
    for (const auto [level, seed] : kGames) {
        const GameReport report =
            PlayAlone({.level = level, .seed = seed, .fps = 20, .player = Player::greedy});
        EXPECT_TRUE(report.IsClean()) << report.ToJson();
        if (report.outcome == Outcome::won && report.gameSeconds > 60) ++longWins;
    }
    EXPECT_GT(longWins, 0) << "none of the games scores for more than a minute any more: find one that does";
}

TEST_F(PlaytestTest, ASeedGivesTheSameGameDrawnOrNotWhateverWasPlayedBefore) {
    const int level = AddLevel(GenerateLevel(7));
    const GameReport first = PlayAlone({.level = level, .seed = 5});
    const GameReport other = PlayAlone({.level = level, .seed = 6});
    EXPECT_EQ(PlayAlone({.level = level, .seed = 5}).ToJson(), first.ToJson());
    platform::NullDisplay watched;
    watched.visible = true;
    EXPECT_EQ(PlayAlone({.level = level, .seed = 5, .display = &watched}).ToJson(), first.ToJson());
    EXPECT_NE(other.digest, first.digest);
}

TEST_F(PlaytestTest, ItSeesEachFaultOfAStillBoard) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {
             Piece({0, 0})->square = Cell({1, 0});
         },
         "disagree at [0, 0]"},
        {[] {
             Piece({1, 0})->Object().SetPosition(Cell({1, 0})->Object().Position() + 0.05f);
         },
         "centre at [1, 0]"},
        {[] {
             Cell({2, 0})->item = nullptr;
         },
         "active piece on no cell"},
        {[] {
             Piece({2, 0})->Object().SetActive(false);
         },
         "empty entry cell at [2, 0]"},
        {[] {
             Piece({2, 1})->Object().SetActive(false);
         },
         "could fall into an empty cell at [2, 0]"},
        {[] {
             Piece({3, 1})->Object().SetActive(false);
         },
         "could fall into an empty cell at [2, 0]"},
        {[] {
             Piece({1, 0})->SetColor(0);
         },
         "match left standing at [1, 0]"},
        {[] {
             Cell({3, 0})->item = Piece({3, 1}), Piece({3, 1})->square = Cell({3, 0});
         },
         "inside a block at [3, 0]"},
    };
    for (const auto& [damage, fault] : cases) {
        Start({.rows = {"r b r X", "g y p g"}, .refill = true});
        ASSERT_THAT(StillBoardFaults(Field()), testing::IsEmpty());
        damage();
        EXPECT_THAT(StillBoardFaults(Field(), /*played=*/true), Contains(HasSubstr(fault)));
    }
}

// The level may place a match that stands until the first turn; a pre-level boost may turn one of its pieces
// into a bonus. A plain piece that the fill dealt is what must be in no match.
TEST_F(PlaytestTest, BeforeTheFirstTurnOnlyADealtPieceMustStandInNoMatch) {
    Start({.rows = {"r r r b", "g y p g"}});
    EXPECT_THAT(StillBoardFaults(Field()), testing::IsEmpty());
    Piece({2, 0})->SetType(ItemsTypes::VERTICAL_STRIPED);
    RunFrames(2);
    ASSERT_EQ(Piece({2, 0})->currentType, ItemsTypes::VERTICAL_STRIPED);
    EXPECT_THAT(StillBoardFaults(Field()), testing::IsEmpty());
    Piece({0, 0})->tutorialItem = false;
    EXPECT_THAT(StillBoardFaults(Field()), Contains(HasSubstr("match left standing at [0, 0]")));
}

TEST_F(PlaytestTest, ItSeesEachFaultOfAGame) {
    const auto shove = [] { Piece({4, 1})->Object().SetPosition(Cell({4, 1})->Object().Position() + 0.05f); };
    const char* threeReds =
        R"({ "targetType": "CollectItems", "sprites": ["piece_strawberry"], "CountDrawer": 3 })";
    const struct {
        const char* moment;
        std::function<void()> damage;
        const char* fault;
        std::string goals = DrawnLevel().goals;
    } cases[] = {
        {"000_turn", [] { LogError("out of jam"); }, "out of jam"},
        {"000_turn", [] { Manager().checkTarget = true; }, "stalled in state Playing during a turn"},
        {"000_turn", [] { --Data().limit; }, "the move cost 2 moves"},
        {"000_turn", [] { ++Data().limit; }, "the move cost 0 moves"},
        {"000_turn", [] { LevelManager::OnTurnEnd.Raise(); }, "the move ended 2 turns"},
        {"000_board", [] { Manager().tutorialTime = true; }, "ended no turn"},
        {"000_turn", shove, "after move 1: a piece off its cell's centre"},
        {"000_turn", shove, "a piece off its cell's centre", threeReds},
    };
    for (const auto& c : cases) {
        const int level = AddLevel(DrawnLevel{.rows = {"g y p g o", "r b r r y"}, .goals = c.goals}.Files());
        const auto onMoment = [&](const std::string& moment) {
            if (moment == c.moment) c.damage();
        };
        const GameReport report = PlayAlone({.level = level, .onMoment = onMoment});
        EXPECT_THAT(report.faults, Contains(HasSubstr(c.fault)));
        EXPECT_FALSE(report.IsClean());
    }
}

TEST(PlaytestProgram, ItsExitStatusTellsCleanGamesFromStallsAndRefusals) {
    const struct {
        const char* file;
        const char* contents;
        int status;
        const char* printed;
    } cases[] = {
        {"Scriptable/WinReward.json", "{}", 0, R"({"level":1,"seed":3,"outcome":")"},
        {"Scriptable/DebugSettings.json", R"({ "TimeScaleItems": 0 })", 1, R"("outcome":"stalled")"},
        {"Levels/Level_1.json", "{ not JSON", 2, "Levels/Level_1"},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        folder.Write(c.file, c.contents);
        const std::string command =
            fmt::format("'{0}' --levels 1 --seeds 3 --assets '{1}' >'{1}/output' 2>&1", PLAYTEST_PROGRAM,
                        folder.Path().string());
        const int result = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(result), c.status) << c.file;
        EXPECT_THAT(folder.Read("output"), HasSubstr(c.printed));
    }
}

}  // namespace
}  // namespace qb::playtest
