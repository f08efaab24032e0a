/*
 * Plays ads through the game's own buttons and checks what they pay, what stands still meanwhile
 * and what the ads service is asked to do. The tests on Ads watch or skip the clip that appears as
 * HouseClip. Those on AdsAdapter put a scripted service in place before the game opens, then play
 * the service's part by calling its listener. Lives and gems are read from the static fields of
 * InitScript, whose starting values OpenGame is given.
 */
#include "engine/services/ads.h"
#include "game/screens/ads/ads_manager.h"
#include "game/screens/ads/video_buttons.h"
#include "game/screens/economy/init_script.h"
#include "game/support/player_test.h"
#include "playtest/game_driver.h"

namespace qb {
namespace {

using testing::ElementsAre;

class Ads : public PlayerTest {
protected:
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    void WatchToTheEnd() {
        ASSERT_TRUE(Shown("HouseClip"));
        ASSERT_TRUE(RunUntil([] { return !Shown("HouseClip"); }, 6));
    }
};

TEST_F(Ads, ACompletedVideoPaysOnceAndASkippedOneNothing) {
    OpenGame(/*lifes=*/1, /*gems=*/0);
    const EventCount completed(AdsManager::OnRewardedShown);
    for (const auto& [opener, button] : {std::pair{"TopBar/Lives", "LiveShop/Image/Video"},
                                         std::pair{"TopBar/Purse", "GemsShop/Image/Video"}}) {
        // Taken anew for each shop, since the second round starts with the life won in the first.
        const std::pair before{InitScript::lifes, InitScript::Gems};
        Press(opener);
        Press(button);
        // Well into the clip, when it has settled.
        RunSeconds(2);
        Press("HouseClip/Frame/Skip");
        EXPECT_FALSE(Shown("HouseClip"));
        // With the 2 seconds above this makes 6, the limit that WatchToTheEnd sets for a whole
        // clip, so a payment that the skipped clip still had coming would show.
        RunSeconds(4);
        EXPECT_EQ(std::pair(InitScript::lifes, InitScript::Gems), before);

        Press(opener);
        Press(button);
        WatchToTheEnd();
        Press("Reward/Image/Collect");
    }
    // Each shop had one video skipped and one watched: lives go from 1 to 2, gems from 0 to 25,
    // and the event comes twice, not four times.
    EXPECT_EQ(InitScript::lifes, 2);
    EXPECT_EQ(InitScript::Gems, 25);
    EXPECT_EQ(completed.count, 2);
}

TEST_F(Ads, NothingGoesOnBehindAVideo) {
    OpenGame();
    Press("VideoButton/Button");
    const double moment = Time::Now();
    PressBackKey();
    RunSeconds(3);
    // RunSeconds goes on driving frames while the game's clock stands, so the back key had every
    // chance to be handled.
    EXPECT_EQ(Time::Now(), moment);
    EXPECT_FALSE(world.device.IsQuitRequested());
    WatchToTheEnd();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, TheStartMenusVideoStartsTheLevelWithBonuses) {
    Replace(1, HopelessLevel());
    OpenGame();
    PressNode(1);
    Press("MenuPlay/Image/Video");
    WatchToTheEnd();
    ASSERT_TRUE(RunUntil(playtest::PlayerMayMove));
    // Reads the item without a check, so it relies on each square holding a piece once the player
    // may move.
    const auto holdsBonus = [](const Ref<Square>& cell) { return IsBonus(cell->item->currentType); };
    EXPECT_EQ(std::ranges::count_if(Field().GetSquares(), holdsBonus), 3);
}

TEST_F(Ads, AButtonsHookRunsOncePerCompletedVideoHoweverOftenItWasPressed) {
    OpenGame();
    const auto button =
        Make(R"({"include": "UI/ButtonGreen", "name": "Watch", "components": {"CanvasGroup": {},
        "ShowAdsByButton": {"checkRewardedAvailable": true}, "Button": {"onClick": "ShowRewardedAd"}}})",
             Scene::Find("CanvasGlobal"));
    const EventCount hook(button->GetComponent<ShowAdsByButton>()->OnRewaredeShown);
    Press(button->Path());
    // The skipped video matters: if each press left its own handler behind, the first completed
    // video would run the hook twice and the count would be 2 instead of 1.
    Press("HouseClip/Frame/Skip");
    for (const int videos : {1, 2}) {
        Press(button->Path());
        WatchToTheEnd();
        EXPECT_EQ(hook.count, videos);
    }
}

TEST_F(Ads, ConsentIsAskedOnceWhileGameTimeStandsStill) {
    for (const auto& [button, stored] :
         {std::pair{"Left", kConsentGiven}, std::pair{"Right", kConsentRefused}}) {
        Restart();
        OpenGame();
        // The popup answers to the missing key, so the key is deleted once the game is open and
        // the wait for the popup follows.
        Settings().DeleteKey(kConsentKey);
        Await("Consent/Popup");
        const double moment = Time::Now();
        // Emptied so that the list below holds nothing but the address opened by this press.
        world.device.openedUrls.clear();
        Press("Consent/Popup/Image/Privacy");
        EXPECT_THAT(world.device.openedUrls, ElementsAre(testing::EndsWith("/privacy")));
        EXPECT_EQ(Time::Now(), moment);

        Press(std::string("Consent/Popup/Image/") + button);
        EXPECT_EQ(Time::Scale(), 1);
        Restart();
        engine->LoadScene("game");
        RunSeconds(2);
        EXPECT_FALSE(Shown("Consent/Popup"));
        // An answer that was not stored would read as -1.
        EXPECT_EQ(Settings().GetInt(kConsentKey, -1), stored);
    }
}

// Notes what it is asked, and answers only when the test does.
struct ScriptedAds : Component, AdsService {
    // Keeps a plain pointer to the listener without owning it, so the listener has to outlive the
    // calls that the tests make through it.
    void Initialize(const std::string& gameId, AdsListener& heard) override {
        listener = &heard;
        calls.push_back("init " + gameId);
    }
    // Not entered in the calls, so the exact lists that the tests expect hold only init, load and
    // show.
    void SetPersonalized(bool allowed) override { personalized = allowed; }
    void Load(const std::string& placementId) override { calls.push_back("load " + placementId); }
    void Show(const std::string& placementId) override { calls.push_back("show " + placementId); }

    // Null until Initialize has run; the tests use it only after OpenWithScriptedAds.
    AdsListener* listener = nullptr;
    std::vector<std::string> calls;
    bool personalized = false;
};

class AdsAdapter : public PlayerTest {
protected:
    // The first manager is the one that the game keeps.
    void OpenWithScriptedAds() {
        const Ref<SceneObject> object = SceneObject::Create("Ads");
        // Added before the manager, so the service is already on the object when the manager
        // arrives.
        ads = object->AddComponent<ScriptedAds>();
        object->AddComponent<AdsManager>();
        OpenGame(/*lifes=*/1);
    }

    Ref<ScriptedAds> ads;
};

TEST_F(AdsAdapter, AnAppleDeviceUsesItsOwnIdsAndAFailedShowPaysNothing) {
    // Set before the game opens, because the very first call, init, already carries an id for the
    // device.
    world.device.kind = DeviceKind::Ios;
    OpenWithScriptedAds();
    // Being initialised is not enough to offer a video: the shop hides its button until the
    // rewarded placement is reported as loaded.
    ads->listener->OnInitializationComplete();
    Press("TopBar/Lives");
    EXPECT_FALSE(Shown("LiveShop/Image/Video"));
    Press("LiveShop/Image/Close");

    ads->listener->OnZorvaAdsAdLoaded("rewarded-ios");
    Press("TopBar/Lives");
    Press("LiveShop/Image/Video");
    ads->listener->OnZorvaAdsShowFailure("rewarded-ios", {"NoFill", "nothing to show"});
    EXPECT_EQ(InitScript::lifes, 1);
    EXPECT_FALSE(AdsManager::THIS->GetRewardedZorvaAdsReady());
    // The list is exact and in order, so it also shows that the failed show brought no further
    // load.
    EXPECT_THAT(ads->calls, ElementsAre("init house-ios", "load rewarded-ios", "load interstitial-ios",
                                        "show rewarded-ios"));
}

TEST_F(AdsAdapter, TheServiceHearsOfConsentOnlyOnceItIsGiven) {
    OpenWithScriptedAds();
    Settings().DeleteKey(kConsentKey);
    EXPECT_FALSE(ads->personalized);
    Press("Consent/Popup/Image/Left");
    EXPECT_TRUE(ads->personalized);
}

TEST_F(AdsAdapter, ARuleFiresOnEveryNthOccurrenceOfItsState) {
    OpenWithScriptedAds();
    // The last number is the interval. With 3, the wins numbered 3 and 6 out of seven show an
    // interstitial; with 0 the rule is expected never to fire; the third rule belongs to another
    // state.
    AdsManager::THIS->adsEvents = {{GameState::Win, AdType::ZorvaAdsInterstitial, 3},
                                   {GameState::Win, AdType::ZorvaAdsVideo, 0},
                                   {GameState::GameOver, AdType::ZorvaAdsVideo, 1}};
    for (int win = 1; win <= 7; ++win) {
        // Cleared for each win, so the count is 0 or 1 and can be compared with the truth of win %
        // 3 == 0.
        ads->calls.clear();
        AdsManager::THIS->CheckAdsEvents(GameState::Win);
        EXPECT_EQ(std::ranges::count(ads->calls, "show interstitial-android"), win % 3 == 0) << win;
        EXPECT_EQ(std::ranges::count(ads->calls, "show rewarded-android"), 0);
    }
}

}  // namespace
}  // namespace qb
