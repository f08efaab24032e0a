/*
 * Plays short levels to their verdict and checks which state follows, what is stored and what the
 * win's show does with spare moves. Most tests play one known swap, which collects three
 * strawberries, and vary the limit, the goal or a bomb's timer around it. The verdict falls at the
 * end of a turn: the state goes to PreWinAnimations, then to Win when the show is over, or to
 * PreFailed, BombFailed or GameOver. Levels with a second board pass through ChangeSubLevel in
 * between.
 */
#include <fmt/core.h>

#include "game/board/level/crossscene_data.h"
#include "game/pieces/kinds/item_time_bomb.h"
#include "game/screens/economy/init_script.h"
#include "game/support/level_test.h"

namespace qb {
namespace {

using enum GameState;

// Swapping the first two pieces collects three strawberries and leaves no move.
const Rows kOneMove{"r b r r", "g y p g", "y p g y"};

// Builds the JSON of one goal. The extra text lands inside the object right after the count, so it
// has to begin with a comma; the doubled braces are how fmt writes a single one.
std::string Strawberries(int count, std::string_view more = "") {
    return fmt::format(
        R"({{ "targetType": "CollectItems", "sprites": ["piece_strawberry"], "CountDrawer": {} {} }})", count,
        more);
}

class OutcomeTest : public LevelTest {
protected:
    // Plays a level up to the moment the win is decided and stops before its show has run. A test
    // can then change stored values, tap to skip or just wait for Win. The level text must leave
    // the limit at 1 or more, since one move is played.
    void Win(std::string level) {
        Start({.rows = kOneMove, .level = std::move(level), .goals = Strawberries(3)});
        ASSERT_TRUE(Play({0, 0}, {1, 0}));
        ASSERT_EQ(State(), PreWinAnimations);
    }
};

TEST_F(OutcomeTest, TheRulesDecideAtTheEndOfTheTurn) {
    const std::string toTheLastMove = Strawberries(3, R"(, "NotFinishUntilMoveOut": true)");
    // Each case plays the same single move worth three strawberries. A limit of 1 therefore ends
    // at 0, a goal of 4 stays open by one, and a bomb timer of 1 runs out in this turn.
    const struct {
        const char* name;
        int limit;
        std::string goals;
        int bombTimer;
        GameState expected;
    } cases[] = {
        {"goal open", 2, Strawberries(4), 5, Playing},
        {"goal met", 2, Strawberries(3), 5, PreWinAnimations},
        {"goal met by the last move", 1, Strawberries(3), 5, PreWinAnimations},
        {"out of moves", 1, Strawberries(4), 5, PreFailed},
        {"met, but played to the last move", 2, toTheLastMove, 5, Playing},
        {"met, and that was the last move", 1, toTheLastMove, 5, PreWinAnimations},
        {"a bomb goes off", 2, Strawberries(4), 1, BombFailed},
        {"the goal beats the bomb", 2, Strawberries(3), 1, PreWinAnimations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start({.rows = {"r b r r", "g y p o!"},
               .level = fmt::format(R"("limit": {})", c.limit),
               .goals = c.goals});
        // The bomb is the "o!" in the last column of the second row. Its timer is set before the
        // move, because the end of that turn counts it down.
        Piece({3, 1}).As<itemTimeBomb>()->timer = c.bombTimer;
        ASSERT_TRUE(Play({0, 0}, {1, 0}));
        EXPECT_EQ(State(), c.expected);
    }
}

// A goal met while pieces still fall would start the win's show on a moving board.
TEST_F(OutcomeTest, AGoalMetDuringATurnIsDecidedAtItsEnd) {
    Start({.rows = {"? ? ? ?", "r b r r", "g y p g", "y p g y"}, .refill = true, .goals = Strawberries(3)});
    Drag({0, 1}, {1, 1});
    // The count is full as soon as the reds are collected, while the pieces above still have to
    // fall.
    ASSERT_TRUE(RunUntil([] { return Data().IsTotalTargetReached(); }));
    // Makes sure that the turn is still running; otherwise the early check below would be an
    // ordinary one.
    ASSERT_TRUE(Manager().findMatchesStarted);
    Manager().CheckWinLose();
    EXPECT_EQ(State(), Playing);
    RunUntilStill();
    EXPECT_EQ(State(), PreWinAnimations);
}

TEST_F(OutcomeTest, ADecidedLevelStaysDecided) {
    resources.AddFile("Scriptable/WinReward.json", R"({ "winRewardAmount": 7 })");
    // The counters are created before the win, so that a first event during Win would be counted
    // too.
    const EventCount preWins(LevelManager::OnPreWin), wins(LevelManager::OnWin);
    Win(R"("limit": 1)");
    // Read once the win is decided but before the Win state, as the reward is paid in between.
    const int gems = InitScript::Gems;
    ASSERT_TRUE(RunUntilState(GameState::Win));
    // Another check and five more seconds give a second verdict time to show up as a repeated
    // event or a second reward.
    Manager().CheckWinLose();
    RunSeconds(5);
    EXPECT_EQ(State(), GameState::Win);
    EXPECT_EQ(preWins.count, 1);
    EXPECT_EQ(wins.count, 1);
    EXPECT_EQ(InitScript::Gems, gems + 7);

    Start({.rows = kOneMove, .level = R"("limit": 1)"});
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    // The same rule for a loss: after GameOver a further check must not change the state.
    Manager().SetGameStatus(GameOver);
    Manager().CheckWinLose();
    EXPECT_EQ(State(), GameOver);
}

TEST_F(OutcomeTest, AWinStoresOnlyWhatIsBetterAndGivesTheLifeBack) {
    const struct {
        int stars, score, reached;  // stored before; the level is won with 2 stars and 30 points
        // The three values are compared separately. In the last case the 2 stars replace 1 while
        // the stored 900 points stay, and the reached level goes up by one.
        int starsAfter, scoreAfter, reachedAfter;
    } cases[] = {{0, 0, 0, 2, 30, 1}, {3, 900, 5, 3, 900, 5}, {1, 900, 0, 2, 900, 1}};
    for (const auto& c : cases) {
        // 30 points meet star2 exactly and miss star3 by one, which gives 2 stars. With a limit of
        // 1 no move is left over to add points during the show.
        Win(R"("limit": 1, "star1": 10, "star2": 30, "star3": 31)");
        const int level = Manager().currentLevel;
        const std::string starsKey = fmt::format("Level.{}.StarsCount", level),
                          scoreKey = fmt::format("Score{}", level);
        // The stars have already been saved when Win returns, as the next test shows. Writing here
        // replaces them, so the comparison is made with these values when the Win state is
        // reached.
        Settings().SetInt(starsKey, c.stars);
        Settings().SetInt(scoreKey, c.score);
        Settings().SetInt("ReachedLevel", level + c.reached);

        ASSERT_TRUE(RunUntilState(GameState::Win));
        EXPECT_EQ(Settings().GetInt(starsKey), c.starsAfter);
        EXPECT_EQ(Settings().GetInt(scoreKey), c.scoreAfter);
        EXPECT_EQ(Settings().GetInt("ReachedLevel"), level + c.reachedAfter);
        // The start took one life, and the win brings the number back up to the cap.
        EXPECT_EQ(InitScript::lifes, InitScript::Instance->CapOfLife);
        EXPECT_TRUE(CrosssceneData::win);
    }
}

TEST_F(OutcomeTest, AWinIsSavedBeforeItsShowWithAtLeastOneStar) {
    // The second case sets its first threshold at 900, far above the 30 points scored, and still
    // earns one star because the goal was met.
    const std::pair<std::string, int> cases[] = {{R"("star1": 10, "star2": 30, "star3": 31)", 2},
                                                 {R"("star1": 900, "star2": 901, "star3": 902)", 1}};
    for (const auto& [thresholds, stars] : cases) {
        Win(thresholds);
        // Throws away what was set but not saved. What can be read afterwards had reached the
        // store before the show began.
        world.settings.DropUnsaved();
        EXPECT_EQ(Settings().GetInt(fmt::format("Level.{}.StarsCount", Manager().currentLevel)), stars);
    }
}

TEST_F(OutcomeTest, SpareMovesBecomeStripesThatFire) {
    // One of nine moves is used, so eight are left for the show.
    Win(R"("limit": 9)");
    EXPECT_TRUE(Scene::Find("TapToSkip(Clone)"));
    ASSERT_TRUE(RunUntilState(GameState::Win));
    RunFrames(1);

    EXPECT_LE(Data().limit, 0);
    // The 30 points of the move plus at least five more pieces at 10 points each, which the
    // stripes must have hit.
    EXPECT_GE(LevelManager::Score, 30 + 5 * 10);
    // No special piece may be left standing on the board unfired.
    EXPECT_THAT(Field().GetAllExtaItems(), testing::IsEmpty());
    EXPECT_FALSE(Scene::Find("TapToSkip(Clone)"));
}

TEST_F(OutcomeTest, ATapSkipsTheShowForABonus) {
    // Three spare moves; the bonus is divided by the number of colours, and no colours give none.
    const struct {
        // The score has to lie in the range from least up to, but not including, bound. With five
        // colours and three moves that is 330 to 1830; with no colours it is exactly 30, and the
        // division by zero must not happen.
        int colorLimit, least, bound;
    } cases[] = {{5, 30 + 3 * 500 / 5, 30 + 3 * 3000 / 5}, {0, 30, 31}};
    for (const auto& c : cases) {
        Win(R"("limit": 4, "colorLimit": 5)");
        // Changed after the win is decided, so the level itself still starts with five colours and
        // only the bonus sees the other number.
        Data().colorLimit = c.colorLimit;
        Tap({0, 0});
        // Half a second is all the time allowed, so the show has to be cut short and not just
        // played to its end.
        ASSERT_TRUE(RunUntilState(GameState::Win, 0.5));
        RunFrames(1);

        EXPECT_GE(LevelManager::Score, c.least);
        EXPECT_LT(LevelManager::Score, c.bound);
        // The flag has to be cleared once used, or the next win would skip its show without a tap.
        EXPECT_FALSE(Manager().skipWin);
        EXPECT_FALSE(Scene::Find("TapToSkip(Clone)"));
        EXPECT_EQ(Data().limit, 0) << "the moves went into the bonus";
    }
}

TEST_F(OutcomeTest, WhatBurstsAfterASkippedShowScoresNothing) {
    Win(R"("limit": 4)");
    Tap({0, 0});
    ASSERT_TRUE(RunUntilState(GameState::Win, 0.5));
    // Asks for its points explicitly. The score on screen must still match the one stored with the
    // win.
    Piece({0, 2})->DestroyItem({.showScore = true});
    RunSeconds(1);
    EXPECT_EQ(LevelManager::Score, Settings().GetInt(fmt::format("Score{}", Manager().currentLevel)));
}

TEST_F(OutcomeTest, EachBoardIsPlayedInTurn) {
    // The sugar lies under the last red of the top row, which the usual swap includes in its
    // match.
    const Rows sugared{"r b r r:S", "g y p g"};
    Start({.rows = sugared,
           .legend = R"("S": { "block": "SugarSquare" })",
           .goals = R"({ "targetType": "SugarSquare" })",
           .secondBoard = sugared});
    const EventCount arrivals(LevelManager::OnSublevelChanged);
    // The boards stand side by side, 15 units apart; Field is the one in play.
    EXPECT_FLOAT_EQ(Manager().fieldBoards[1]->GetPosition().x - Field().GetPosition().x, 15);

    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    EXPECT_EQ(State(), ChangeSubLevel);
    // A check during the change must not move on a second time, which the single arrival below
    // confirms.
    Manager().CheckWinLose();
    ASSERT_TRUE(RunUntilState(Playing));
    EXPECT_EQ(arrivals.count, 1);
    EXPECT_EQ(Data().currentSublevelIndex, 1);

    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    EXPECT_EQ(State(), PreWinAnimations);
}

// Moving on to the next board would bring play back under the bomb's continue offer.
TEST_F(OutcomeTest, ABombThatGoesOffAsABoardIsClearedEndsThePlay) {
    const Rows sugared{"r b r r:S", "g y p o!"};
    Start({.rows = sugared,
           .legend = R"("S": { "block": "SugarSquare" })",
           .goals = R"({ "targetType": "SugarSquare" })",
           .secondBoard = {"r b r r:S", "g y p g"}});
    // The timer reaches 0 in the same turn that clears the sugar, so both verdicts are due at
    // once.
    Piece({3, 1}).As<itemTimeBomb>()->timer = 1;
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    RunSeconds(5);
    EXPECT_EQ(State(), BombFailed);
    // currentSubLevel counts boards from 1, unlike currentSublevelIndex, which is 1 on the second
    // board. Here the first board is still the current one after five seconds.
    EXPECT_EQ(Manager().currentSubLevel, 1);
}

// No move left is the verdict of one check on one board; carried over to the next board, it would end that
// board's play at its first turn.
TEST_F(OutcomeTest, NoMoveLeftOnOneBoardIsNotCarriedToTheNext) {
    Start({.rows = {"r b r r:S", "g y p g"},
           .legend = R"("S": { "block": "SugarSquare" })",
           .board = R"("noRegenLevel": true)",
           .goals = R"({ "targetType": "SugarSquare" })",
           .secondBoard = {"r b r r:S", "g y p g:S"}});
    Drag({0, 0}, {1, 0});
    // The verdict has to fall while the turn is running, hence a drag and this wait in place of
    // Play, which returns when the turn is over.
    ASSERT_TRUE(RunUntil([] { return Manager().findMatchesStarted; }));
    // As the reshuffle's debug key does, while the turn that clears the board runs.
    Manager().NoMatches();
    ASSERT_TRUE(RunUntilState(ChangeSubLevel));
    ASSERT_TRUE(RunUntilState(Playing));

    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    EXPECT_EQ(State(), Playing);
}

// An open star goal does not hold play on the first board. On the last one there is no board to go
// on to, and with moves left the level stays in Playing.
TEST_F(OutcomeTest, PlayGoesOnOnTheLastBoardWhileAGoalIsOpen) {
    Start({.rows = kOneMove,
           .goals = R"({ "targetType": "Stars", "CountDrawer": 3 })",
           .secondBoard = kOneMove});
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    ASSERT_TRUE(RunUntilState(Playing));
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    EXPECT_EQ(State(), Playing);
    EXPECT_EQ(Manager().currentSubLevel, 2);
}

}  // namespace
}  // namespace qb
