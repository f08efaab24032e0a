/*
 * Walks through the menus around the map: shops, rewards, settings, the back key and the account.
 * A test first prepares the stored settings and, where the server matters, a RecordingShell with
 * its flags, since OpenGame reads them while it starts. It then presses buttons by path and
 * compares lives, gems, stored settings or the calls the shell recorded. Tests with a table of
 * cases restart the game for each one, so that no menu or count carries over.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/localization/localize_text.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/online/recording_shell.h"
#include "game/support/player_test.h"

namespace qb {
namespace {

class MapMenus : public PlayerTest {
protected:
    void OpenSettingPanel() {
        Press("SettingsButton");
        Press("Settings/More");
    }

    void DeleteAccount() {
        Press("SettingPanel/Image/Account");
        Press("SettingPanel/Image/Account/Delete");
        Press("SettingPanel/Confirm/Image/Right");
    }

    // A signed-in player who has taken today's reward.
    static Ref<RecordingShell> SignIn() {
        const Ref<RecordingShell> shell = RecordingShell::Create();
        shell->flags.set_daily(true);
        return shell;
    }
};

TEST_F(MapMenus, WithoutLivesPlayLeadsToTheLifeShop) {
    // A life costs 12 gems, so 23 pay for one and leave 11, too few for the second.
    OpenGame(0, 23);
    PressNode(1);
    Press("MenuPlay/Image/Play");
    EXPECT_EQ(State(), GameState::Map);
    Press("LiveShop/Image/Buttons/BuyLife");
    EXPECT_FALSE(Shown("LiveShop"));
    EXPECT_EQ(InitScript::lifes, 1);
    EXPECT_EQ(InitScript::Gems, 11);

    Press("TopBar/Lives");
    Press("LiveShop/Image/Buttons/BuyLife");
    Press("GemsShop/Image/Pack2/Buy");
    // Pack2 is entry 1, as the products are counted from zero. The pack is only noted as awaited;
    // gems would come with the payment.
    EXPECT_EQ(InitScript::waitedPurchaseGems, Manager().gemsProducts[1].count);
    EXPECT_EQ(InitScript::Gems, 11) << "no payment was made";
    Press("LiveShop/Image/Close");

    EnterLevel(1);
    EXPECT_EQ(InitScript::lifes, 0);
}

TEST_F(MapMenus, ALifeThatCameBackMeanwhileIsNotPaidFor) {
    OpenGame(kFirstLifes - 1);
    Press("TopBar/Lives");
    // The life arrives while the shop is already open, so the purchase has to look at the count
    // again. With lives full, no gems are taken.
    InitScript::Instance->AddLife(1);
    Press("LiveShop/Image/Buttons/BuyLife");
    EXPECT_EQ(InitScript::Gems, 100);
    EXPECT_FALSE(Shown("TopBar/Lives/Plus"));
}

TEST_F(MapMenus, AdFreeDaysPayTheVideoRewardsAtOnce) {
    // The days must be set before the game opens.
    SignIn()->flags.set_free_ads_days(2);
    OpenGame(1, 0);
    EXPECT_EQ(TextOf("FreeAds/AdTime"), "Ad-free days 2");

    Press("TopBar/Lives");
    Press("LiveShop/Image/Video");
    Press("Reward/Image/Collect");
    EXPECT_EQ(InitScript::lifes, 2);

    Press("TopBar/Purse");
    Press("GemsShop/Image/Video");
    Press("Reward/Image/Collect");
    // The video's 25 gems were added to none, and the second press must not make them 50.
    EXPECT_EQ(InitScript::Gems, 25);
    Press("TopBar/Purse");
    Press("GemsShop/Image/Video");
    EXPECT_EQ(InitScript::Gems, 25) << "the next one is hours away";
    Press("GemsShop/Image/Close");

    PressNode(1);
    Press("MenuPlay/Image/Video");
    // The video starts the level by itself, without a press on Play, and brings three extra items
    // along.
    AwaitState(GameState::WaitForPopup);
    EXPECT_EQ(Field().GetAllExtaItems().size(), 3u);
    EXPECT_FALSE(Shown("MenuPlay"));
}

TEST_F(MapMenus, TheBackKeyQuitsOnlyWhenNoMenuWasOpen) {
    OpenGame();
    PressNode(1);
    Await("MenuPlay");
    PressBackKey();
    EXPECT_FALSE(Shown("MenuPlay"));
    Press("SettingsButton");
    Press("Settings/Help");
    PressBackKey();
    EXPECT_FALSE(world.device.IsQuitRequested());

    // Switched off directly, with a frame run, so the next press of the key surely finds no menu
    // open.
    MenuReference::THIS->Tutorials->SetActive(false);
    RunFrames(1);
    PressBackKey();
    EXPECT_TRUE(world.device.IsQuitRequested());
}

// The back key leaves the top menu as its close button would, but the menus with a rule of their own keep
// to it: the gear's menu logs out, the full settings stay.
TEST_F(MapMenus, TheBackKeyLeavesTheTopMenuOfTheMap) {
    // The buttons in opening are pressed in order and lead to menu. An empty staysUnder means that
    // no menu beneath is checked.
    struct Case {
        std::vector<std::string_view> opening;
        std::string_view menu, staysUnder;
        bool closes;
        int logouts;
    };
    const Case cases[] = {
        {{"SpinButton"}, "BonusSpin", "", true, 0},
        {{"DailyButton"}, "Daily", "", true, 0},
        {{"TopBar/Purse"}, "GemsShop", "", true, 0},
        {{"TopBar/Lives"}, "LiveShop", "", true, 0},
        {{"SettingsButton", "Settings/Help"}, "Tutorials", "", true, 0},
        {{"SettingsButton", "Settings/More", "SettingPanel/Image/Redeem"},
         "CDKEYPanel",
         "SettingPanel",
         true,
         0},
        {{"SettingsButton", "Settings/More"}, "SettingPanel", "", false, 0},
        {{"SettingsButton"}, "Settings", "", true, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.menu);
        Restart();
        const Ref<RecordingShell> shell = SignIn();
        // With the daily reward taken and days left, its button is there to press, but its window
        // does not open unasked and cover the other menus.
        shell->flags.set_daily_count(2);
        // One life is missing, so the life shop has something to sell.
        OpenGame(kFirstLifes - 1);
        for (const std::string_view button : each.opening) Press(button);
        Await(each.menu);
        PressBackKey();
        EXPECT_EQ(Shown(each.menu), !each.closes);
        if (!each.staysUnder.empty()) {
            EXPECT_TRUE(Shown(each.staysUnder));
        }
        EXPECT_EQ(shell->logouts, each.logouts);
        EXPECT_FALSE(world.device.IsQuitRequested());
    }
}

TEST_F(MapMenus, TheStartMenuExplainsItsBoostsAndKeepsTheChoice) {
    // A stored Stripes count gives the player a boost to choose; it has to be there before the
    // game opens.
    world.settings.SetInt("Stripes", 1);
    OpenGame();
    PressNode(1);
    Press("MenuPlay/Image/Boosters/Boost1");
    Press("MenuPlay/Image/Info");
    Press("BoostInfo/Image/Close");
    EXPECT_FALSE(Shown("BoostInfo"));
    // Opening and closing the explanation must not undo the choice made before it.
    EXPECT_EQ(Manager().BoostStriped, 2);
}

TEST_F(MapMenus, SwitchesAreStoredAndAgreeInEveryMenu) {
    Replace(1, EasyLevel());
    OpenGame();
    Press("SettingsButton");
    Press("Settings/Sound");
    EXPECT_EQ(AudioMixer::Shared().GetFloat("SoundVolume"), -80);
    Press("Settings/More");
    EXPECT_TRUE(Shown("SettingPanel/Image/sets/Sound/Sound/SoundOff"));
    Press("SettingPanel/Image/sets/Haptic");
    Press("SettingPanel/Image/sets/Music");
    Press("SettingPanel/Image/Close");
    // This one counts the other way round: 1 means off, while for Sound 1 means on.
    EXPECT_EQ(InitScript::Instance->hapticOff, 1);

    EnterLevel(1);
    Press("PauseButton");
    EXPECT_TRUE(Shown("MenuPause/Music/Music/MusicOff"));
    Press("MenuPause/Sound");
    // Throws away whatever was not saved, so the values below prove that each switch was written
    // to storage.
    world.settings.DropUnsaved();
    // Sound was pressed twice, in two different menus, and is on again; Music and Haptic were
    // pressed once and stay off.
    EXPECT_EQ(world.settings.GetInt("Sound"), 1);
    EXPECT_EQ(world.settings.GetInt("Music"), -80);
    EXPECT_EQ(world.settings.GetInt("Haptic"), 1);
}

// A pick changes the texts already on screen, those of the labels and those that the screens write.
TEST_F(MapMenus, APickedLanguageShowsAtOnceOnEveryLabel) {
    SignIn()->flags.set_free_ads_days(2);
    OpenGame();
    OpenSettingPanel();
    // Compares two known texts and then every localized label with the table for its instanceID.
    // The two numbers left out are not compared.
    const auto expectEveryLabelIn = [](std::string_view title, std::string_view adTime) {
        EXPECT_EQ(TextOf("SettingPanel/Image/Ribbon/Title"), title);
        EXPECT_EQ(TextOf("FreeAds/AdTime"), adTime);
        int checked = 0;
        for (const Ref<LocalizeText>& label : Scene::FindAll<LocalizeText>()) {
            if (label->instanceID == 33 || label->instanceID == 45) continue;
            EXPECT_EQ(label->GetComponent<Label>()->text,
                      LocalizationManager::GetText(label->instanceID, "?"))
                << label->Object().Path();
            ++checked;
        }
        // Keeps the loop from passing with hardly any label found.
        EXPECT_GT(checked, 10);
    };
    Press("SettingPanel/Image/Language/Dropdown");
    Press("Option1");
    expectEveryLabelIn("设置", LocalizationManager::Format(105, "", 2));
    // Makes sure that the text really changed, as the comparison above would also hold if the
    // lookup still gave English.
    EXPECT_NE(TextOf("FreeAds/AdTime"), "Ad-free days 2");
    Press("SettingPanel/Image/Language/Dropdown");
    Press("Option0");
    expectEveryLabelIn("Settings", "Ad-free days 2");
}

TEST_F(MapMenus, DeletingTheAccountAsksTheServerOrOfflineLeavesNothingBehind) {
    const Ref<RecordingShell> shell = SignIn();
    OpenGame();
    OpenSettingPanel();
    DeleteAccount();
    EXPECT_EQ(shell->deleteRequests, 1);
    // While connected, the request goes to the server and the local data stays as it was.
    EXPECT_EQ(world.settings.GetInt("Gems"), 100);
    Press("SettingPanel/Confirm/Image/Left");
    Press("SettingPanel/Image/Close");

    shell->connected = false;
    OpenSettingPanel();
    // Delete is folded away when the panel opens again; the press on Account brings it back.
    EXPECT_FALSE(Shown("SettingPanel/Image/Account/Delete"));
    DeleteAccount();
    EXPECT_TRUE(world.device.IsQuitRequested());
    // Shutting down can write settings too, so the quit is announced and the engine destroyed
    // before looking. Nothing may be saved again on the way out.
    engine->AnnounceQuit();
    engine.reset();
    EXPECT_THAT(world.settings.Saved(), testing::IsEmpty());
}

TEST_F(MapMenus, TheDailyRewardShowsWhileADayIsLeftAndTheServerIsThere) {
    struct Case {
        bool connected;
        int daysTaken;
        bool takenToday, button, window;
    };
    // The button needs the server and a day left, so it goes after 7 days. The window also needs
    // today's reward to be untaken: with 3 days and today's taken, only the button shows.
    for (const Case each : {Case{true, 3, false, true, true}, Case{true, 3, true, true, false},
                            Case{true, 7, false, false, false}, Case{false, 3, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << each.connected << " " << each.daysTaken << " " << each.takenToday);
        Restart();
        const Ref<RecordingShell> shell = RecordingShell::Create();
        shell->connected = each.connected;
        shell->flags.set_daily_count(each.daysTaken);
        shell->flags.set_daily(each.takenToday);
        OpenGame();
        EXPECT_EQ(InitScript::Instance->DailyBtn->Active(), each.button);
        EXPECT_EQ(InitScript::Instance->DailyMenu->Active(), each.window);
    }
}

TEST_F(MapMenus, RatingOpensThePageAndIsRemembered) {
    OpenGame();
    // Shown by hand, so the test need not play until the game asks for a rating.
    InitScript::Instance->rate->SetActive(true);
    Press("Rate(Clone)/Image/Left");
    EXPECT_THAT(world.device.openedUrls, testing::ElementsAre(InitScript::Instance->RateURL));
    EXPECT_EQ(world.settings.GetInt("Rated"), 1);
    EXPECT_FALSE(Shown("Rate(Clone)"));
}

}  // namespace
}  // namespace qb
