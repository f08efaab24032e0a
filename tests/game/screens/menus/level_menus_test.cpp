/*
 * Plays whole levels through the real menus and checks what a win, a loss, a pause or a bomb does
 * to lives, gems and the game state. Enter puts a drawn level in place of level 1, opens the game
 * with given lives and gems and starts the level. After that the tests press buttons by path and
 * wait for menus or states, because the panels take time to appear and to go.
 */
#include "game/pieces/kinds/item_time_bomb.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/menus/animation_event_manager.h"
#include "game/screens/online/recording_shell.h"
#include "game/support/player_test.h"
#include "playtest/game_driver.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

using testing::ElementsAre;

constexpr std::string_view kContinue = "PreFailed/Banner/Buttons/Buy";
constexpr std::string_view kGiveUp = "PreFailed/Banner/Buttons/GiveUp";

class LevelMenus : public PlayerTest {
protected:
    // The order counts: the level has to be replaced before the game opens and enters it. Entering
    // takes one life, so the count is lifes - 1 from here on.
    void Enter(const DrawnLevel& level, int lifes = kFirstLifes, int gems = 100) {
        Replace(1, level);
        OpenGame(lifes, gems);
        EnterLevel(1);
    }

    // Two bombs that the first turn sets off.
    void EnterBombLevel() {
        // The swap below turns the top row "r b r r" into "b r r r", a match of three. The pieces
        // marked with an exclamation mark are the bombs.
        Enter({.rows = {"r  b r r", "g  y p y", "g! p g b!", "y  y b y"}});
        // The timers can be set only now, as the bombs exist once the level has been entered.
        for (const Ref<itemTimeBomb>& bomb : Scene::FindAll<itemTimeBomb>()) bomb->timer = 1;
        ASSERT_TRUE(Play({0, 0}, {1, 0}));
        Await("PreFailed/Banner/Bomb");
    }
};

TEST_F(LevelMenus, AWinShowsItsStarsPaysAndWalksOnToTheNextLevel) {
    Enter(EasyLevel());
    EXPECT_EQ(InitScript::lifes, kFirstLifes - 1);
    PlayOut();
    Await("TapToSkip(Clone)");
    Await("MenuComplete");
    EXPECT_FALSE(Shown("TapToSkip(Clone)"));
    EXPECT_TRUE(Shown("Reward/Image")) << "the reward comes with the results, never later over them";
    EXPECT_EQ(TextOf("Reward/Image/Amount"), "+" + std::to_string(Manager().winRewardAmount));
    // The second star waits until the reward has been collected.
    EXPECT_FALSE(Shown("MenuComplete/Image/Star2"));

    Press("Reward/Image/Collect");
    RunSeconds(1);
    EXPECT_TRUE(Shown("MenuComplete/Image/Star2"));
    EXPECT_FALSE(Shown("MenuComplete/Image/Star3"));
    EXPECT_EQ(TextOf("MenuComplete/Image/Score"), std::to_string(LevelManager::Score));
    EXPECT_EQ(InitScript::Gems, 100 + Manager().winRewardAmount);
    // The life taken on entering comes back with the win.
    EXPECT_EQ(InitScript::lifes, kFirstLifes);

    Press("MenuComplete/Image/Next");
    RunFrames(3);
    EXPECT_EQ(State(), GameState::Map);
    EXPECT_FALSE(Shown("MenuPlay")) << "the character walks first";
    Await("MenuPlay");
    EXPECT_EQ(LevelsMap::_instance->CharacterLevel->Number, 2);
    EXPECT_EQ(TextOf("MenuPlay/Image/Ribbon/Level"), "2");
}

TEST_F(LevelMenus, AWinBelowTheFirstStarsScoreStillOpensTheNextLevel) {
    DrawnLevel level = EasyLevel();
    // Thresholds far above what the easy level brings, so the win earns no star at all.
    level.level = R"("colorLimit": 4, "star1": 700000, "star2": 800000, "star3": 900000)";
    Enter(level);
    PlayOut();
    Press("Reward/Image/Collect");
    // This test leaves by Close, not Next, and must reach the next level's menu all the same.
    Press("MenuComplete/Image/Close");
    Await("MenuPlay");
    EXPECT_FALSE(LevelsMap::IsLevelLocked(2));
}

TEST_F(LevelMenus, ALossOffersAContinueAndAnotherLevelFollowsGivingUp) {
    Replace(2, EasyLevel());
    world.settings.SetInt(LevelStarsKey(1), 1);
    // 39 gems pay for one continue at 20 and leave 19, so the second attempt can only open the
    // shop.
    Enter(HopelessLevel(), kFirstLifes, 39);
    ASSERT_EQ(Manager().FailedCost, 20);
    PlayOut();
    Await("PreFailed/Banner/OutOfLimit/OutOfMoves");
    // The offer has no time limit: it must still take the press after this wait.
    RunSeconds(20);
    Press(kContinue);
    AwaitState(GameState::Playing);
    EXPECT_EQ(Data().limit, 5);
    EXPECT_EQ(InitScript::Gems, 19);

    PlayOut();
    Press(kContinue);
    Press("GemsShop/Image/Close");
    EXPECT_EQ(InitScript::Gems, 19);
    Press(kGiveUp);
    Await("MenuFailed/Image/TargetUnCheck2");
    Press("MenuFailed/Image/Map");
    EXPECT_EQ(InitScript::lifes, kFirstLifes - 1);

    EnterLevel(2);
    // The next level begins with a limit of its own, not with the 5 moves left over from the
    // continue.
    EXPECT_EQ(TextOf("Limit"), "20");
    PlayOut();
    Await("MenuComplete");
    EXPECT_EQ(StoredStars(2), 2);
}

TEST_F(LevelMenus, OnlyTheFirstChoiceOnTheContinuePanelCountsHoweverEarlyItComes) {
    Enter(HopelessLevel());
    PlayOut();
    // Clicks again and again while the panel appears, until one click has been paid for. That is
    // the earliest moment at which the choice can count.
    ASSERT_TRUE(RunUntil([&] { return ClickUi(world.input, kContinue) && InitScript::Gems < 100; }));
    // The button still takes the click, since the panel is on its way out, but the choice is made
    // and the level goes on.
    ASSERT_TRUE(ClickUi(world.input, kGiveUp));
    RunSeconds(2);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_FALSE(Shown("PreFailed"));

    PlayOut();
    const int gems = InitScript::Gems;
    Press(kGiveUp);
    ASSERT_TRUE(ClickUi(world.input, kContinue));
    RunSeconds(2);
    EXPECT_EQ(State(), GameState::GameOver);
    EXPECT_EQ(InitScript::Gems, gems);
}

TEST_F(LevelMenus, ATimedLevelStandsStillWhilePausedRunsOutAndCanBeContinued) {
    Enter(HopelessLevel(R"("limitType": "TIME", "limit": 6)"));
    Press("PauseButton");
    AwaitState(GameState::Pause);
    const int left = Data().limit;
    // Longer than the 6 seconds the level has, so a clock that kept running would end it here.
    RunSeconds(10);
    EXPECT_EQ(Data().limit, left);
    Press("MenuPause/Image/Play");

    Await("PreFailed/Banner/OutOfLimit/OutOfTime");
    EXPECT_EQ(TextOf("PreFailed/Banner/OutOfLimit/FailedCount"), "+30");
    Press(kContinue);
    // Read before play resumes, while the clock has not yet taken anything off the 30 seconds.
    EXPECT_EQ(Data().limit, 30);
    AwaitState(GameState::Playing);
    AwaitState(GameState::PreFailed);
    Press(kGiveUp);
    Press("MenuFailed/Image/Again");
    AwaitState(GameState::Playing);
    // One life for the first entry and one for Again; the continue was paid in gems.
    EXPECT_EQ(InitScript::lifes, kFirstLifes - 2);
}

TEST_F(LevelMenus, AContinueAfterABombAddsTurnsToEveryBombButNoMoves) {
    EnterBombLevel();
    Press(kContinue);
    // One turn was played, and the continue leaves the limit alone, whereas after running out of
    // moves it gives 5.
    EXPECT_EQ(Data().limit, 19);
    const auto bombs = Scene::FindAll<itemTimeBomb>();
    ASSERT_EQ(bombs.size(), 2u);
    for (const Ref<itemTimeBomb>& bomb : bombs) EXPECT_EQ(bomb->timer, 5);
    AwaitState(GameState::Playing);
}

TEST_F(LevelMenus, GivingUpAfterABombLosesTheLevelOnce) {
    EnterBombLevel();
    // Has to exist before the press, or it would miss the loss it counts.
    const EventCount losses(LevelManager::OnLose);
    Press(kGiveUp);
    Await("MenuFailed");
    // Leaves time for a second loss to be raised, which the count would show.
    RunSeconds(5);
    EXPECT_EQ(losses.count, 1);
    EXPECT_EQ(Data().limit, 0);
}

// No shipped scene has this offer, so the test makes its objects.
TEST_F(LevelMenus, TheGameOverOfferCostsTwelveGemsAndDecliningItEndsTheGame) {
    Enter(HopelessLevel(), kFirstLifes, 23);
    const Ref<SceneObject> gameOver = SceneObject::Create("MenuGameOver", Scene::Find("Canvas"));
    // Starts hidden, so that finding it active at the end proves that declining the offer opened
    // it.
    gameOver->SetActive(false);
    const auto offer = SceneObject::Create("MenuPreGameOver")->AddComponent<AnimationEventManager>();

    // The first purchase takes 23 - 12 = 11 gems. The second finds too few, opens the shop and
    // leaves the 11 untouched.
    offer->Play();
    EXPECT_EQ(State(), GameState::WaitAfterClose);
    EXPECT_FALSE(Shown("MenuPreGameOver"));

    offer->Object().SetActive(true);
    offer->Play();
    EXPECT_EQ(InitScript::Gems, 11);
    EXPECT_TRUE(Shown("GemsShop"));
    offer->CloseMenu();
    EXPECT_TRUE(gameOver->Active());
}

TEST_F(LevelMenus, PauseRestartsAndLeavesAtALifeEach) {
    // Created before the level is entered, so that it records the first entry as well.
    const Ref<RecordingShell> shell = RecordingShell::Create();
    shell->flags.set_daily(true);
    Enter(HopelessLevel(), 3);
    PressBackKey();
    Press("MenuPause/Image/Again");
    ASSERT_TRUE(RunUntil(playtest::PlayerMayMove));
    Press("PauseButton");
    Press("MenuPause/Image/Again");
    ASSERT_TRUE(RunUntil(playtest::PlayerMayMove));
    // Three lives went on one entry and two restarts, which is why three enter states precede the
    // give-up below.
    EXPECT_EQ(InitScript::lifes, 0);

    Press("PauseButton");
    Press("MenuPause/Image/Leave");
    RunFrames(3);
    EXPECT_EQ(State(), GameState::Map);
    EXPECT_FALSE(Shown("MenuPause"));
    EXPECT_THAT(shell->sentStates,
                ElementsAre(level_state_enter, level_state_enter, level_state_enter, level_state_give_up));
    EXPECT_EQ(shell->lastLevel.limit, 2);
}

TEST_F(LevelMenus, APauseThatComesTooLateDoesNotUndoTheLoss) {
    Enter(HopelessLevel());
    Press("PauseButton");
    // The pause is still under way when the level is lost, so both compete for the game state.
    Data().limit = 0;
    Manager().CheckWinLose();
    RunSeconds(1);
    // Resuming from a menu that stayed would set the lost level playing again.
    if (Shown("MenuPause")) Press("MenuPause/Image/Play");
    Await("PreFailed");
    EXPECT_EQ(State(), GameState::PreFailed);
}

}  // namespace
}  // namespace qb
