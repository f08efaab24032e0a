/*
 * Checks the player's lives, gems, boosts and stored timers at their limits: labels without
 * numbers, first start, full and empty stocks, time away and damaged settings. State sits in the
 * static members of InitScript and in the settings store, and several tests call DropUnsaved
 * before reading the store, so that a change which was not saved shows up as lost. Values under
 * test are written before the scene loads, because loading is when the game takes them in.
 */
#include <climits>
#include <cmath>

#include "engine/ui/graphics/label.h"
#include "game/board/level/crossscene_data.h"
#include "game/screens/boosts/boost_shop.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/online/date_text.h"
#include "game/screens/online/recording_shell.h"
#include "game/screens/rewards/daily_reward.h"
#include "game/support/player_test.h"
#include "protocol/link/shell_link.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

using Economy = PlayerTest;

// A label that a translation fills with words, or leaves empty, is no price or count.
TEST_F(Economy, ALabelWithoutANumberIsRefusedAndNothingIsSpent) {
    const Ref<RecordingShell> shell = RecordingShell::Create();
    OpenGame(/*lifes=*/1, /*gems=*/100);
    // The daily window is open at this point and is closed so that the buyers below start from the
    // map.
    Press("Daily/Image/Close");
    SceneObject& menus = MenuReference::THIS->Object();
    // Returns a reference to the live text, so assigning to it changes the label that the purchase
    // reads its number from.
    const auto label = [&](std::string_view path) -> std::string& {
        return menus.Get(path).GetComponent<Label>()->text;
    };
    // The buyers capture this by reference, so each call uses the text that the loop set last.
    std::string words;
    const std::function<void()> buyers[] = {
        [&] {
            Press("TopBar/Lives");
            label("LiveShop/Image/Buttons/BuyLife/Price") = words;
            Press("LiveShop/Image/Buttons/BuyLife");
        },
        [&] {
            Press("TopBar/Purse");
            label("GemsShop/Image/Pack1/Count") = words;
            Press("GemsShop/Image/Pack1/Buy");
        },
        [&] {
            Press("SpinButton");
            label("BonusSpin/Image/BuyPlay/Price") = words;
            Press("BonusSpin/Image/BuyPlay");
        },
        [&] {
            // The shop is switched on and called directly with its button, without a way through
            // the start menu.
            const Ref<BoostShop> shop = Scene::FindAll<BoostShop>(Search::IncludeInactive).front();
            shop->Object().SetActive(true);
            label("BoostShop/Image/BuyBoost/Price") = words;
            shop->BuyBoost(&menus.Get("BoostShop/Image/BuyBoost"));
        },
        [&] {
            shell->flags.set_daily(true);
            menus.Get("Daily").SetActive(true);
            // Count 1 selects the first day, whose label is then the one to be read.
            shell->flags.set_daily_count(1);
            label("Daily/Image/Day1/Count") = words;
            Scene::FindFirst<DailyReward>()->OkSuccess(/*video=*/false);
        },
    };
    int refused = 0;
    // "12 gems" begins with digits and must still be refused: the whole text has to be a number,
    // not just its start.
    for (const std::string text : {"", "twelve", "12 gems"}) {
        for (const auto& buy : buyers) {
            words = text;
            buy();
            RunFrames(1);
            // The log keeps growing across the loops, so each purchase is compared with the total
            // after the one before.
            EXPECT_GT(world.log.Count("shows no number"), refused) << text;
            refused = world.log.Count("shows no number");
            EXPECT_EQ(std::tuple(InitScript::lifes, InitScript::Gems, InitScript::waitedPurchaseGems),
                      std::tuple(1, 100, 0))
                << text;
            // None comes after the real kinds and so serves as the end of the loop.
            for (int kind = 0; kind < static_cast<int>(BoostType::None); ++kind) {
                EXPECT_EQ(InitScript::BoostCount(static_cast<BoostType>(kind)), 0);
            }
            // Closing the windows lets the next buyer begin from the map again.
            for (const char* menu : {"LiveShop", "GemsShop", "BonusSpin", "BoostShop", "Daily"}) {
                menus.Get(menu).SetActive(false);
            }
        }
    }
}

TEST_F(Economy, TheFirstStartWipesAllButWhoThePlayerIs) {
    // With this value the load still counts as the first start; the tests that want to keep their
    // settings store 2.
    world.settings.SetInt("Lauched", 1);
    world.settings.SetInt("Bomb", 9);
    world.settings.SetString(shell_keys::kGuestLoginAccount, "guest-1");
    world.settings.SetString("UserID", "7");
    world.settings.SetInt("npa", 1);
    engine->LoadScene("game");

    world.settings.DropUnsaved();
    EXPECT_EQ(InitScript::BoostCount(BoostType::Bomb), 0);
    EXPECT_EQ(world.settings.GetString(shell_keys::kGuestLoginAccount), "guest-1");
    EXPECT_EQ(world.settings.GetString("UserID"), "7");
    EXPECT_EQ(world.settings.GetInt("npa"), 1);
    EXPECT_EQ(InitScript::lifes, InitScript::Instance->CapOfLife);
    EXPECT_EQ(InitScript::Gems, InitScript::Instance->FirstGems);
    EXPECT_EQ(InitScript::CanLookVideoGem(), 1);

    // Spending a gem makes the second load tell apart a kept balance from one that was reset to
    // FirstGems.
    InitScript::Instance->SpendGems(1);
    engine->LoadScene("game");
    EXPECT_EQ(InitScript::Gems, InitScript::Instance->FirstGems - 1) << "only the first start wipes";
}

TEST_F(Economy, LivesStayBetweenNoneAndTheCapAndEveryChangeIsSaved) {
    OpenGame(1, 0);
    InitScript& economy = *InitScript::Instance;
    economy.SpendLife(1);
    // The second call finds no life left and must stop at 0 instead of going to -1.
    economy.SpendLife(1);
    EXPECT_EQ(InitScript::lifes, 0);
    economy.AddLife(2);
    // Two lives plus INT_MAX do not fit in an int, so the cap has to be applied without forming
    // that sum.
    economy.AddLife(INT_MAX);
    economy.BuyBoost(BoostType::Stripes, 3);
    economy.SpendBoost(BoostType::Stripes);
    InitScript::waitedPurchaseGems = 50;
    economy.PurchaseSucceded();
    // The first call pays the 50 gems and uses up the waiting amount; the second must add nothing,
    // or the store would hold 100.
    economy.PurchaseSucceded();

    world.settings.DropUnsaved();
    EXPECT_EQ(world.settings.GetInt("Lifes"), economy.CapOfLife);
    EXPECT_EQ(world.settings.GetInt("Stripes"), 2);
    EXPECT_EQ(world.settings.GetInt("Gems"), 50);
}

TEST_F(Economy, APauseSavesTheTimersWithADateThatReadsBack) {
    OpenGame(1);
    InitScript::RestLifeTimer = 123;
    // The pause alone has to write the timers, since nothing else saves the 123 set above.
    engine->SetPaused(true);

    world.settings.DropUnsaved();
    EXPECT_EQ(world.settings.GetFloat("RestLifeTimer"), 123);
    for (const char* key : {"DateOfExit", "DateOfExitGem"}) {
        const std::optional<DateTime> saved = ParseDate(world.settings.GetString(key));
        ASSERT_TRUE(saved) << key;
        EXPECT_LT(std::chrono::abs(*saved - world.clock.UtcNow()), std::chrono::seconds(1));
    }
}

// Without network the device's clock serves.
TEST_F(Economy, TimeAwayFillsTheLivesOffline) {
    // Three days hold 432 periods of 600 s, far more than the missing lives need.
    world.settings.SetString("DateOfExit", DateText(world.clock.UtcNow() - std::chrono::days(3)));
    world.device.networkReachable = false;
    OpenGame(1);
    EXPECT_EQ(InitScript::lifes, kFirstLifes);
}

TEST_F(Economy, NoStartMenuOpensBeyondTheLastLevel) {
    OpenGame();
    CrosssceneData::openNextLevel = true;
    world.settings.SetInt("OpenLevel", CrosssceneData::totalLevels + 1);
    LevelsMap::OnLevelReached.Raise();
    EXPECT_FALSE(Shown("MenuPlay"));

    // The same event with the last existing level does open the menu, which shows that the check
    // above did not pass merely because the event went unheard.
    world.settings.SetInt("OpenLevel", CrosssceneData::totalLevels);
    LevelsMap::OnLevelReached.Raise();
    EXPECT_TRUE(Shown("MenuPlay"));
}

TEST_F(Economy, DamagedStoredValuesLeaveTheGamePlayable) {
    const std::vector<std::string> keys{
        "Lifes",  "Gems",      "RestLifeTimer", "RestGemTimer", "DateOfExit",     "DateOfExitGem",
        "Sound",  "Music",     "Haptic",        "OpenLevel",    "ReachedLevel",   "CanLookVideoGem",
        "Score1", "Packages",  "Stripes",       "ExtraMoves",   LevelStarsKey(1), "Spinned",
        "Spin",   "Marmalade", "Bomb"};
    // The list covers both ends of int, floats beyond its range, NaN, plain text and a date far
    // ahead. Every key gets every value, so many are read as a type they do not hold.
    const SettingsStore::Value values[] = {INT_MAX, INT_MIN, -1,     1e30f,
                                           -1e30f,  NAN,     "many", "9999-12-31T23:59:59Z"};
    Replace(1, EasyLevel());
    for (const SettingsStore::Value& value : values) {
        SCOPED_TRACE(testing::PrintToString(value));
        Restart();
        world.settings.DeleteAll();
        // Marks the game as started before; a first start would wipe the damaged values before
        // they could do harm.
        world.settings.SetInt("Lauched", 2);
        world.settings.SetInt("npa", 1);
        for (const std::string& key : keys) {
            // The variant holds one type at a time, so exactly one of these three writes takes
            // place.
            if (const int* number = std::get_if<int>(&value)) world.settings.SetInt(key, *number);
            if (const float* number = std::get_if<float>(&value)) world.settings.SetFloat(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) world.settings.SetString(key, *text);
        }
        engine->LoadScene("game");
        Press("TopBar/Purse");
        Press("GemsShop/Image/Close");
        EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());
        EXPECT_THAT(InitScript::lifes, testing::AllOf(testing::Ge(0), testing::Le(kFirstLifes)));
        // A timer stuck at zero would read 00:00 until the next long absence.
        EXPECT_THAT(TextOf("TopBar/Lives/Timer"),
                    testing::MatchesRegex("FULL|0[1-9]:[0-5][0-9]|[1-9][0-9]:[0-5][0-9]"));

        // Some values leave the player with no lives, and entering the level costs one.
        InitScript::Instance->AddLife(1);
        EnterLevel(1);
        PlayOut();
        Press("Reward/Image/Collect");
        // Adding the reward to a huge stored balance must not wrap round to a negative one.
        EXPECT_GE(InitScript::Gems, Manager().winRewardAmount);
        Press("MenuComplete/Image/Next");
        RunSeconds(3);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace qb
