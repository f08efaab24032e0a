/*
 * Checks the login menu against the manifest, a JSON text from the web that can redirect the
 * login, announce maintenance and name versions. Most tests set the manifest's answer, launch, and
 * wait half a second so that it has been dealt with before they press a button. Buttons are mostly
 * raised directly, and a few frames are then run for the request and the change of scene to
 * finish. A manifest may arrive, fail, be malformed or stay away, and the menu must remain usable
 * in each case.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/label.h"
#include "protocol/link/shell_link.h"
#include "shell/login/download_menu_handler.h"
#include "shell/shell_test.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoginMenu : public ShellTest {
protected:
    LoginMenu() { shellSettings.manifestUrl = "https://web.example/version_match/version.json"; }

    // The answer is set before the launch that asks for it. Each call is a fresh start of the
    // shell and can be repeated within a test.
    void LaunchWithManifest(const std::string& manifest) {
        world.http.Answer("version.json", manifest);
        Launch();
        RunSeconds(0.5);
    }

    static AuthManager& Auth() { return *AuthManager::Instance; }
    static LoginMenuHandler& Menu() { return Auth().LoginMenu; }
    // The log also keeps the lines of earlier launches, so false means that no launch of the test
    // has got this far.
    bool Completed() const { return world.log.Contains("--------->>>> get login info"); }
};

TEST_F(LoginMenu, AnEarlyManifestRedirectsTheLookup) {
    world.http.Hold("version.json");
    Launch();
    RunSeconds(0.5);
    // The manifest is still on its way, so the lookup has gone to the built-in address.
    EXPECT_EQ(Auth().LoginPoint, 0);
    EXPECT_EQ(world.http.queries.back().url, "http://10.0.0.1:8686/logingateservice");

    // Also covers a byte order mark before the text, a port given as a string, a version given as
    // a number, and a key that the shell does not know.
    LaunchWithManifest(
        "\xEF\xBB\xBF"
        R"({"LoginAddress": "10.9.9.9", "LoginPoint": "77", "ResVersion": 2, "X": [1]})");
    EXPECT_EQ(world.http.queries.back().url, "http://10.9.9.9:77/logingateservice");
    EXPECT_EQ(Auth().DownloadMenu->resVersion->text, "ResVersion:2");
    EXPECT_FALSE(Menu().LoadingMessageParent->Active());
    EXPECT_TRUE(Completed());
}

TEST_F(LoginMenu, ABadManifestStopsWhereItGoesWrong) {
    // Holds a manifest and the code version that must be in force afterwards. Fields before the
    // bad one are kept and those after it are not: the first case ends with version 2 but without
    // its notice. Text that is not a well-formed object changes nothing, even where a version can
    // be read before the break, so "5" is not taken.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"CodeVersion": "2", "LoginPoint": "x", "GameNotice": "closed"})", "2"},
        {R"({"CodeVersion": "3", "LoginAddress": "evil.example/?"})", "3"},
        {R"({"CodeVersion": "4", "PurchasePort": 99999999999})", "4"},
        {R"({"CodeVersion": "5")", "1.0.1"},
        {"[]", "1.0.1"},
        {R"({"a":)" + std::string(30000, '[') + std::string(30000, ']') + "}", "1.0.1"},
    };
    for (const auto& [manifest, codeVersion] : cases) {
        // The last manifest is over 60,000 characters long, too much for a failure message.
        SCOPED_TRACE(manifest.substr(0, 80));
        LaunchWithManifest(manifest);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("manifest is refused")));
        EXPECT_EQ(Auth().codeVersion, codeVersion);
        EXPECT_FALSE(Auth().maintenance);
        EXPECT_EQ(world.http.queries.back().url, "http://10.0.0.1:8686/logingateservice");
    }
    // Asked once after the loop, this covers all of the rounds.
    EXPECT_FALSE(Completed());
}

TEST_F(LoginMenu, MaintenanceShowsItsNoticeAndLetsOnlyGuestsIn) {
    LaunchWithManifest(R"({"GameNotice": "Back at noon"})");
    EXPECT_TRUE(Menu().LoadingMessageParent->Active());
    EXPECT_EQ(Menu().LoadingMessageLabel->text, "Back at noon");
    EXPECT_FALSE(Completed());

    // Under maintenance these two buttons must change neither the login type nor the scene, while
    // entering as a guest below still works.
    Menu().SignInWithWXButton->onClick.Raise();
    Menu().SignInWithTapButton->onClick.Raise();
    RunFrames(2);
    EXPECT_EQ(Auth().LoginType, login_type_guest);
    EXPECT_EQ(Scene::Name(), "login");
    PressPlay();
    EXPECT_EQ(Scene::Name(), "game");
}

TEST_F(LoginMenu, TapTapAndWeChatFetchAMissingManifestFirst) {
    // No answer is set for the manifest, so the request of the launch fails.
    Launch();
    RunSeconds(0.5);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::MatchesRegex("version.json: HTTP Error: .* result:ConnectionError")));

    world.http.Answer("version.json", R"({"LoginPoint": 9})");
    // The press has to fetch the manifest again before the login type takes effect. TapTap then
    // stays in the login scene, while WeChat below goes on into the game.
    Menu().SignInWithTapButton->onClick.Raise();
    RunFrames(4);
    EXPECT_EQ(Auth().LoginType, login_type_taptap);
    EXPECT_EQ(Auth().LoginPoint, 9);
    EXPECT_TRUE(Auth().agreeProtocol);
    EXPECT_EQ(Scene::Name(), "login");

    world.http.Answer("version.json", HttpResponse::Reply(404, ""));
    Launch();
    RunSeconds(0.5);
    // This fetch fails as well, so the press must not lead into the game.
    Menu().SignInWithWXButton->onClick.Raise();
    RunFrames(4);
    EXPECT_EQ(Scene::Name(), "login");
    TakeErrors();
    world.http.Answer("version.json", R"({"LoginPoint": 9})");
    // A failed fetch must not block the next press, which asks again and succeeds.
    Menu().SignInWithWXButton->onClick.Raise();
    // Checked before a frame runs: the message appears with the press, not with the reply.
    EXPECT_TRUE(Menu().LoadingMessageParent->Active());
    RunFrames(4);
    EXPECT_EQ(Auth().LoginType, login_type_wx);
    EXPECT_EQ(Scene::Name(), "game");
}

// Hiding the menu ends a manifest request with it; the request must not be taken as still under way.
TEST_F(LoginMenu, AManifestRequestCutShortByEnteringTheGameLeavesTheButtonsWorking) {
    LaunchWithManifest("{}");
    // Set after the launch has had its manifest, so that it is the button's own request that
    // hangs.
    world.http.Hold("version.json");
    Menu().SignInWithTapButton->onClick.Raise();
    EXPECT_TRUE(Auth().IsQuestVersion);
    // Entering the game hides the menu while the request hangs, and the logout brings the menu
    // back. If the request still counted as under way, the WeChat press below would do nothing.
    PressPlay();
    Scene::FindFirst<ShellLink>()->OnLogout();
    RunFrames(2);

    world.http.Answer("version.json", R"({"LoginPoint": 9})");
    Menu().SignInWithWXButton->onClick.Raise();
    RunFrames(4);
    EXPECT_EQ(Auth().LoginType, login_type_wx);
    EXPECT_EQ(Scene::Name(), "game");
}

TEST_F(LoginMenu, AgreeingHidesTheAgreementAndNotesIt) {
    LaunchWithManifest("{}");
    // Shown first, since a panel that was hidden from the start would pass the check without the
    // button doing anything.
    Menu().protocolParent->SetActive(true);
    Menu().agreeButton->onClick.Raise();
    EXPECT_FALSE(Menu().protocolParent->Active());
    EXPECT_TRUE(Auth().agreeProtocol);
}

TEST_F(LoginMenu, TheMenuLeavesEvenWhenTheGameOpensWithTimeStopped) {
    LaunchWithManifest("{}");
    Auth().OnBackEndAuthorized();
    // Set before the next frame runs, so the menu cannot count on game time to finish leaving.
    Time::SetScale(0);
    RunFrames(2);
    EXPECT_FALSE(Auth().Object().Active());
}

TEST_F(LoginMenu, RestoresTheLanguageAndAsksForPermissionsOnce) {
    world.device.deniedPermissions = {"android.permission.INTERNET",
                                      "android.permission.TYPE_APPLICATION_OVERLAY"};
    // 7 is no valid language here. The launch must fall back to English and write that back.
    Settings().SetInt("SaveLanguageType", 7);
    Settings().Save();
    LaunchWithManifest("{}");
    // One request naming three permissions, although just two of them are denied.
    EXPECT_THAT(world.device.permissionRequests, ElementsAre(testing::SizeIs(3)));
    EXPECT_TRUE(Menu().englishLanguage->IsOn());
    EXPECT_EQ(Settings().GetInt("SaveLanguageType"), lang_type_english);

    // Turning one language on turns the other off, and the choice must be there again after the
    // next launch.
    Menu().unsimpleLanguage->SetOn(true);
    EXPECT_FALSE(Menu().englishLanguage->IsOn());
    LaunchWithManifest("{}");
    EXPECT_EQ(Auth().LangType, lang_type_unsimple);
    EXPECT_FALSE(Menu().unsimpleLanguage->Object().Active());
}

TEST_F(LoginMenu, AFinishedDownloadAsksForARestart) {
    LaunchWithManifest(R"({"CodeVersion": "2.0"})");
    DownloadMenuHandler& download = *Auth().DownloadMenu;
    download.SetVisible(true);
    // 3 << 20 is 3,145,728 bytes, shown as 3.00MB, so half of it reads 1.50MB.
    download.ResourceSize = 3 << 20;
    download.OnDownloadPercent(0.5f);
    EXPECT_EQ(download.loadingText->text, "正在加载资源[1.50MB/3.00MB](50.00%)");
    // The new version is stored once the download is complete; halfway through, nothing may be
    // noted.
    EXPECT_FALSE(Settings().HasKey("CodeVersion"));

    download.OnDownloadPercent(1);
    EXPECT_EQ(Settings().GetString("CodeVersion"), "2.0");
    // The question comes about five seconds after the end: not yet at 4.9 s, but there at 5.9 s.
    RunSeconds(4.9);
    EXPECT_FALSE(download.confirmBg->Active());
    RunSeconds(1);
    EXPECT_FALSE(download.cancelDownButton->Object().Active());
    // Clicks through the input instead of raising the event, so the button must really be within
    // reach on the screen.
    ASSERT_TRUE(ClickUi(world.input, &download.confirmButton->Object()));
    EXPECT_TRUE(world.device.IsQuitRequested());
}

}  // namespace
}  // namespace qb
