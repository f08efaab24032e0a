/*
 * Drives the ways into and out of a level and checks what each leaves behind: lives, settings,
 * scene objects, the state and the time scale. A test usually goes from the map through Start to a
 * played move, then reads the manager, the board or the stored settings. Debug settings are added
 * as a resource before the map or the level that reads them is opened. Starting costs a life, so
 * tests note the number of lives just before the step they measure.
 */
#include "game/board/targets/target_component.h"
#include "game/pieces/destruction/animate_items.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/menu_reference.h"
#include "game/support/level_test.h"
#include "playtest/game_driver.h"

namespace qb {
namespace {

using enum GameState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LevelStartTest = LevelTest;

// Swapping the first two pieces of the top row turns "r b r r" into "b r r r". The three reds go
// for 10 points each, and without refill the row stays "b . . .".
const Rows kBoard{"r b r r", "g y p g"};

// A level that can't be opened must leave the map, the state of play and the lives as they were.
TEST_F(LevelStartTest, ARefusedLevelKeepsTheMapAndTheLife) {
    ShowMap();
    const int lives = InitScript::lifes;
    const int number = AddLevel(DrawnLevel{.rows = kBoard, .level = R"("colorLimit": 9)"}.Files());

    // The level is tried twice, through the menu and through the driver, and each try is refused
    // with one error, hence the two expected below.
    InitScript::OpenMenuPlay(number);
    EXPECT_FALSE(MenuReference::THIS->MenuPlay->Active());
    EXPECT_FALSE(playtest::StartLevel(number));
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(2), testing::Each(HasSubstr("Level_1001"))));
    EXPECT_TRUE(Manager().LevelsMap->Active());
    EXPECT_FALSE(Manager().Level->Active());
    EXPECT_EQ(InitScript::lifes, lives);

    // A level that does open costs a life, which shows that the unchanged count above came from
    // the refusal.
    Start({.rows = kBoard});
    EXPECT_EQ(InitScript::lifes, lives - 1);
}

TEST_F(LevelStartTest, ALevelLeftAtAnyMomentLeavesNothingForTheNext) {
    // The delays cut the first level off at different points of its move and cascade, since what
    // is still running differs from one moment to the next.
    for (const double seconds : {0.1, 0.3, 0.6, 1.2, 2.5}) {
        SCOPED_TRACE(seconds);
        Start({.rows = {"? ? ? ? ?", "r+ b r^ r ?:C", "g:S y:S p:S g o!"},
               .legend = R"("S": { "block": "SugarSquare" }, "C": { "obstacle": "ChocoSpread" })",
               .refill = true,
               .goals = R"({ "targetType": "SugarSquare" }, { "targetType": "Stars", "CountDrawer": 3 })"});
        Drag({0, 1}, {1, 1});
        RunSeconds(seconds);
        ShowMap();

        // Leaving has to clear pieces, cells, running animations and goals alike; whatever stayed
        // would be found by the searches of the next level.
        EXPECT_THAT(Scene::FindAll<Item>(), IsEmpty());
        EXPECT_THAT(Scene::FindAll<Square>(), IsEmpty());
        EXPECT_THAT(Scene::FindAll<AnimateItems>(), IsEmpty());
        EXPECT_THAT(Scene::FindAll<TargetComponent>(), IsEmpty());

        Start({.rows = kBoard});
        EXPECT_EQ(Board(), kBoard);
        // The first board held a ChocoSpread and this one holds none, so the flag must not come
        // over from it.
        EXPECT_FALSE(Manager().thrivingBlockMachine);
        ASSERT_TRUE(Play({0, 0}, {1, 0}));
        EXPECT_THAT(Board(), ElementsAre("b . . .", "g y p g"));
        // Score and move counter start again from zero: one match of three gives 30 and one swap
        // gives 1. Anything higher would come from the level that was left.
        EXPECT_EQ(LevelManager::Score, 30);
        EXPECT_EQ(Manager().moveID, 1);
    }
}

TEST_F(LevelStartTest, ARestartReloadsTheSceneAndCostsALife) {
    Start({.rows = kBoard});
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    // This reference turns null when the old manager is destroyed, which is how the wait below
    // knows that the scene was really replaced and not just reset.
    const Ref<LevelManager> old = LevelManager::THIS;
    // Read after the first start has taken its life, so the difference at the end is the cost of
    // the restart alone.
    const int lives = InitScript::lifes;

    Manager().RestartLevel();
    ASSERT_TRUE(RunUntil([&] { return !old && playtest::PlayerMayMove(); }));
    EXPECT_EQ(Board(), kBoard);
    // The move played before the restart had brought the limit down to 19; 20 shows that the level
    // was read anew.
    EXPECT_EQ(Data().limit, 20);
    EXPECT_EQ(InitScript::lifes, lives - 1);
    EXPECT_FALSE(Scene::Find("RestartLevel"));
}

// The OpenLevelTest setting names a level that the map starts by itself. It is used up by that
// start unless testByPlay is set.
TEST_F(LevelStartTest, APendingTestLevelStartsOnceUnlessItIsKept) {
    Settings().SetInt("OpenLevelTest", 1);
    ShowMap();
    ASSERT_TRUE(RunUntilState(WaitForPopup));
    EXPECT_EQ(Manager().currentLevel, 1);
    // The second visit finds no pending level any more and stays on the map.
    ShowMap();
    EXPECT_EQ(State(), Map);

    // With testByPlay set, entering the Map state leaves the setting at 1.
    Manager().testByPlay = true;
    Settings().SetInt("OpenLevelTest", 1);
    Manager().SetGameStatus(Map);
    EXPECT_EQ(Settings().GetInt("OpenLevelTest"), 1);
}

TEST_F(LevelStartTest, AutoPlayStartsItsLevelAndPlaysItAgainAndAgain) {
    // One move is allowed and it scores 30, so a round ends quickly with a loss and the log line
    // below can be counted.
    const int number = AddLevel(DrawnLevel{.rows = kBoard, .level = R"("limit": 1)"}.Files());
    resources.AddFile("Scriptable/DebugSettings.json",
                      R"({ "AI": true, "testLevel": )" + std::to_string(number) + "}");
    ShowMap();
    // The second such line proves that the level was started again after its first loss without
    // any input.
    EXPECT_TRUE(RunUntil([&] { return world.log.Count("lose  score 30 stars 0 moves/time rest 0") == 2; }));
}

TEST_F(LevelStartTest, TheBackKeyQuitsFromTheMapOnlyWhenItClosedNoMenu) {
    ShowMap();
    // Closes whatever menu the map has opened, so that MenuPlay is the one the first Escape finds.
    MenuReference::THIS->HideAll();
    InitScript::OpenMenuPlay(1);
    RunSeconds(1);
    world.input.Tap(Key::Escape);
    RunSeconds(1);
    EXPECT_FALSE(MenuReference::THIS->MenuPlay->Active());
    EXPECT_FALSE(world.device.IsQuitRequested());

    // Now no menu is open, and the same key asks the device to quit.
    world.input.Tap(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(world.device.IsQuitRequested());
}

// Without a level in play they would act on no board.
TEST_F(LevelStartTest, TheDebugKeysOfALevelDoNothingOnTheMap) {
    resources.AddFile("Scriptable/DebugSettings.json",
                      R"({ "Win": "Home", "Lose": "End", "Regen": "Tab", "SubSwitch": "Delete" })");
    ShowMap();
    for (const Key key : {Key::Home, Key::End, Key::Tab, Key::Delete}) {
        world.input.Tap(key);
        RunFrames(2);
    }
    EXPECT_EQ(State(), Map);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LevelStartTest, TheTimeScaleFollowsTheStateButAStoppedClockStaysStopped) {
    resources.AddFile("Scriptable/DebugSettings.json", R"({ "TimeScaleItems": 2 })");
    Start({.rows = kBoard});
    RunFrames(1);
    // During play the scale comes from TimeScaleItems.
    EXPECT_EQ(Time::Scale(), 2);

    // A scale of 0 is a stopped clock, and the change to Pause must not set it running again.
    Time::SetScale(0);
    Manager().SetGameStatus(Pause);
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 0);

    // Once the scale is above 0 it is managed again: outside play it goes to 1 within a frame, not
    // to the 2 of the settings.
    Time::SetScale(2);
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace qb
