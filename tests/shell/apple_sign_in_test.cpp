#include "engine/ui/controls/button.h"
#include "shell/shell_test.h"

namespace qb {
namespace {

class AppleFlow : public ShellTest {
protected:
    AppleFlow() {
        apple.credential = {.user = "apple-user",
                            .identityToken = "SECRET-token",
                            .authorizationCode = "SECRET",
                            .email = "pip@orchard.example",
                            .fullName = PersonName{.standard = "Pip Berry"}};
    }
    ~AppleFlow() override { engine.reset(); }

    void LaunchAndPressApple() {
        Launch(&apple);
        AuthManager::Instance->LoginMenu.SignInWithAppleButton->onClick.Raise();
        RunFrames(3);
    }

    bool HasToken() const { return apple.ReadSecret("AppleIdentityToken").has_value(); }

    platform::ScriptedAppleSignIn apple;
};

TEST_F(AppleFlow, AFirstSignInIsRememberedAndLaterOnlyChecked) {
    LaunchAndPressApple();
    EXPECT_EQ(Scene::Name(), "game");
    EXPECT_TRUE(apple.signIns.at(0).email && apple.signIns.at(0).fullName);
    EXPECT_EQ(Settings().GetString("AppleEmail"), "pip@orchard.example");
    EXPECT_EQ(Settings().GetString("AppleFullName"), "Pip Berry");
    EXPECT_TRUE(world.log.Contains("<b>Identity token (12 bytes)</b>\n<b>Authorization Code (6 bytes)</b>"));

    LaunchAndPressApple();
    EXPECT_EQ(Scene::Name(), "game");
    EXPECT_THAT(apple.checkedUsers, testing::ElementsAre("apple-user"));
    EXPECT_EQ(apple.signIns.size(), 1U);
    EXPECT_EQ(AuthManager::Instance->AppleIdentityTokenStr, "SECRET-token");
    AcceptNextConnection();
    EXPECT_EQ(Sent<message_proto_register_req>(MSGID::proto_register_req).account(), "apple-user");
}

TEST_F(AppleFlow, TheTokenStaysOutOfLogAndSettingsAndGoesWithThem) {
    LaunchAndPressApple();
    EXPECT_FALSE(world.log.Contains("SECRET"));
    EXPECT_FALSE(Settings().HasKey("AppleIdentityToken"));
    EXPECT_TRUE(HasToken());
    Settings().DeleteAll();
    EXPECT_FALSE(HasToken());
}

TEST_F(AppleFlow, AnIdentityThatCannotBeUsedIsForgotten) {
    const std::function<void()> spoilers[] = {
        [&] { apple.state = AppleCredentialState::Revoked; },
        [&] { apple.state = AppleCredentialState::NotFound; },
        [&] { apple.ClearSecrets(); },
    };
    for (const auto& spoil : spoilers) {
        apple.state = AppleCredentialState::Authorized;
        LaunchAndPressApple();
        spoil();
        LaunchAndPressApple();
        EXPECT_EQ(Scene::Name(), "login");
        EXPECT_FALSE(Settings().HasKey("AppleUserId"));
    }

    apple.credential.kind = AppleCredential::Kind::Password;
    LaunchAndPressApple();
    EXPECT_EQ(Scene::Name(), "login");
    EXPECT_FALSE(Settings().HasKey("AppleUserId") || HasToken());
}

TEST_F(AppleFlow, ACancelledSignInLeavesAWayIn) {
    apple.error = AppleError{AppleError::Code::Canceled, "by the user"};
    LaunchAndPressApple();
    EXPECT_TRUE(world.log.Contains("Sign in with Apple failed Canceled by the user"));
    EXPECT_FALSE(AuthManager::Instance->LoginMenu.LoadingMessageParent->Active());
    PressPlay();
    EXPECT_EQ(Scene::Name(), "game");
}

TEST_F(AppleFlow, SignInAndRevocationGetThroughDuringTheGame) {
    Launch(&apple);
    PressPlay();
    std::string user;
    AuthManager::Instance->SignInWithAppleInGame([&](const std::string& id) { user = id; });
    RunFrames(1);
    EXPECT_EQ(user, "apple-user");
    EXPECT_TRUE(Settings().HasKey("AppleUserId") && HasToken());

    apple.Revoke("by the user");
    RunFrames(1);
    EXPECT_FALSE(Settings().HasKey("AppleUserId"));
}

}  // namespace
}  // namespace qb
