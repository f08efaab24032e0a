/*
 * Drives the boost buttons of the start menu and the in-level bar by clicks and checks the
 * choices, counts and gems that result. Tests that need an owned boost store its count before
 * OpenGame. The choice is read from Manager() and what is owned from InitScript, so a test can
 * tell a boost that was picked from one that was spent.
 */
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/economy/init_script.h"
#include "game/support/player_test.h"
#include "playtest/game_driver.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

using BoostButton = PlayerTest;

TEST_F(BoostButton, TooFewGemsLeadToTheGemShopAndBuyNothing) {
    OpenGame(kFirstLifes, /*gems=*/5);
    PressNode(1);
    // No Stripes are owned, so this button leads to the boost shop; 5 gems do not reach the price,
    // so buying leads on to the gem shop.
    Press("MenuPlay/Image/Boosters/Boost1");
    Press("BoostShop/Image/BuyBoost");
    Press("GemsShop/Image/Close");
    EXPECT_TRUE(Shown("BoostShop"));
    EXPECT_EQ(InitScript::Gems, 5);
    EXPECT_EQ(InitScript::BoostCount(BoostType::Stripes), 0);
}

TEST_F(BoostButton, AChoiceDoesNotOutliveTheStartMenuWhoseBadgesFollowTheCounts) {
    world.settings.SetInt("Stripes", 1);
    OpenGame();
    PressNode(1);
    Press("MenuPlay/Image/Boosters/Boost1");
    ASSERT_EQ(Manager().BoostStriped, 2);
    Press("MenuPlay/Image/Close");
    PressNode(1);
    Await("MenuPlay");
    EXPECT_EQ(Manager().BoostStriped, 0);

    // Stripes are owned and Packages are not.
    for (const auto& [button, owned] : {std::pair{"Boost1", true}, std::pair{"Boost2", false}}) {
        const std::string badges = std::string("MenuPlay/Image/Boosters/") + button + "/Indicator/";
        EXPECT_EQ(Shown(badges + "Counter"), owned) << button;
        EXPECT_EQ(Shown(badges + "Plus"), !owned) << button;
        EXPECT_FALSE(Shown(badges + "Check")) << button;
    }
    EXPECT_EQ(TextOf("MenuPlay/Image/Boosters/Boost1/Indicator/Counter/Count"), "1");
}

TEST_F(BoostButton, AQuickPlayDoesNotSpendABoostThatLooksUnchosen) {
    world.settings.SetInt("Stripes", 1);
    OpenGame();
    PressNode(1);
    Press("MenuPlay/Image/Boosters/Boost1");
    Press("MenuPlay/Image/Close");
    PressNode(1);
    // The click goes out as soon as Play shows, so the level starts right after the menu has
    // reopened.
    ASSERT_TRUE(RunUntil([] { return Shown("MenuPlay/Image/Play"); }));
    ASSERT_TRUE(ClickUi(world.input, "MenuPlay/Image/Play"));
    AwaitState(GameState::WaitForPopup);
    EXPECT_EQ(InitScript::BoostCount(BoostType::Stripes), 1);
}

TEST_F(BoostButton, APressDuringATurnDoesNotSwallowTheNextOne) {
    world.settings.SetInt("Bomb", 1);
    OpenGame();
    Start({.rows = {"r r b r g g y g"}});
    // Swapping columns 3 and 2 turns r r b r into r r r b, a match that keeps the board busy while
    // the Bomb button is clicked.
    Drag({3, 0}, {2, 0});
    ASSERT_TRUE(ClickUi(world.input, "BoostBar/Boosts/Bomb"));
    // With none chosen the controller hands out its placeholder, which stands for no kind.
    ASSERT_TRUE(Manager().ActivatedBoost());
    EXPECT_EQ(Manager().ActivatedBoost()->type, BoostType::None);
    RunUntilStill();
    Press("BoostBar/Boosts/Bomb");
    EXPECT_EQ(Manager().ActivatedBoostType(), BoostType::Bomb);

    Press("BoostBar/Boosts/ExtraMoves");
    EXPECT_FALSE(Shown("BoostShop")) << "the other buttons are locked";
}

}  // namespace
}  // namespace qb
