/*
 * Walks the shell through its login: a lookup names the login gateway, whose reply names the game
 * gateway, where the player is chosen and the records arrive. The tests play the servers by hand,
 * one reply after another, and check what the client sends next, what it stores and what it logs.
 * Many cases stop the chain at a chosen point and count the lookups afterwards, because a new
 * lookup is the sign of a new login. Several tests launch more than once, and settings carry over
 * between the launches, so counts are compared with a value taken before.
 */
#include "protocol/link/shell_link.h"
#include "shell/common/event_manager.h"
#include "shell/shell_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LoginChain = ShellTest;

TEST_F(LoginChain, LeadsANewGuestThroughBothGateways) {
    Launch();
    RegisterAtLoginGateway();
    EXPECT_EQ(world.http.queries.back().url, "http://10.0.0.1:8686/logingateservice");
    EXPECT_EQ(Peer().url, "ws://10.0.0.5:9001");
    // A new guest has no account to name yet, so the request holds nothing but the check code.
    EXPECT_EQ(ToJson(Sent<message_proto_register_req>(MSGID::proto_register_req)), R"({"checkCode":4321})");
    EXPECT_EQ(Sent<message_proto_login_req>(MSGID::proto_login_req).account(), kAccount);
    EXPECT_THAT(Settings().GetString("DeviceId"), testing::MatchesRegex("[0-9]{3,18}"));

    Reply(MSGID::proto_login_ack, LoginReply());
    LogInAtGameGateway();
    EXPECT_EQ(Peer().url, "ws://10.0.0.6:9002");
    const auto registered = Sent<message_proto_register_req>(MSGID::proto_register_req);
    EXPECT_EQ(std::tuple(registered.account(), registered.main_type(), registered.main_id()),
              std::tuple(kAccount, 3U, 4U));
    const auto player = Sent<message_proto_login_main_req>(MSGID::proto_login_main_req);
    // A uid of 0 stands for a player that does not exist yet; the account serves as its name.
    EXPECT_EQ(std::tuple(player.uid(), player.username(), player.job(), player.sex()),
              std::tuple(0U, kAccount, 4, 1));

    EXPECT_TRUE(Main::Instance->IsPlaying);
    EXPECT_EQ(Scene::FindFirst<ShellLink>()->SetData().max_level(), 9);
    RunSeconds(10);
    // The server's clock must run on between messages: ten seconds after the login it reads about
    // 1010.
    EXPECT_NEAR(Main::Instance->ServerTime(), 1010, 1);
    // The account is all a guest needs to log in, so it must not be readable in the log.
    EXPECT_FALSE(world.log.Contains(kAccount));
}

// Throws out of the listener call that the shell makes when the records arrive.
class FailingScreen : public Component, public FreeAdsListener {
    void CheckFreeAds() override { throw std::runtime_error("the free-ads check failed"); }
};

// The shell finishes with the records although a screen that it tells of them fails.
TEST_F(LoginChain, AScreenThatFailsOnTheRecordsLeavesThePlayerLoggedIn) {
    // The type has to be registered before the description below can name it.
    resources.components.Add<FailingScreen>();
    Launch();
    // The screen must exist before the login, or the records would arrive with nobody there to
    // throw.
    Make(R"({"components": {"FailingScreen": {}}})");
    LogInAtLoginGateway();
    LogInAtGameGateway();
    EXPECT_TRUE(Main::Instance->IsPlaying);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the free-ads check failed")));
}

// The player is logged in on the game gateway then, but the record in hand is still empty.
TEST_F(LoginChain, TheGameSendsNothingUntilTheRecordsHaveCome) {
    Launch();
    LogInAtLoginGateway();
    AcceptNextConnection();
    Reply(MSGID::proto_register_ack, message_proto_register_ack());
    Reply(MSGID::proto_query_userinfo_ack, message_proto_query_userinfo_ack());
    Reply(MSGID::proto_login_main_ack, message_proto_login_main_ack());
    // The client has asked for the records, and the test leaves that request unanswered.
    ASSERT_EQ(CountSent(MSGID::proto_user_data_req), 1);

    ShellLink& link = *Scene::FindFirst<ShellLink>();
    // A report sent now would carry the empty record, so the call has to end without a message.
    link.SendProtoClientSettingRpt();
    EXPECT_FALSE(link.IsPlaying());
    EXPECT_EQ(CountSent(MSGID::proto_client_setting_rpt), 0);
}

// A register reply that names no account does not cost the guest the only key to its account.
TEST_F(LoginChain, AKnownGuestLogsInAsItsFirstPlayer) {
    LaunchAndLogIn();
    // The second launch finds the settings of the first, so its register request names the account
    // at once.
    Launch();
    AcceptNextConnection();
    EXPECT_EQ(Sent<message_proto_register_req>(MSGID::proto_register_req).account(), kAccount);
    // This reply leaves the account empty. The client must go on with the stored one and must not
    // overwrite it with the empty name.
    Reply(MSGID::proto_register_ack, message_proto_register_ack());
    EXPECT_EQ(Sent<message_proto_login_req>(MSGID::proto_login_req).account(), kAccount);
    EXPECT_EQ(Settings().GetString("GuestLoginAccount"), kAccount);
    Reply(MSGID::proto_login_ack, LoginReply());
    AcceptNextConnection();
    Reply(MSGID::proto_register_ack, message_proto_register_ack());

    message_proto_query_userinfo_ack players;
    // Of the two players the first, 5, is taken. Its job is sent as 1, where a player yet to be
    // made is sent with 4.
    players.add_users()->set_uid(5);
    players.add_users()->set_uid(6);
    Reply(MSGID::proto_query_userinfo_ack, players);
    const auto player = Sent<message_proto_login_main_req>(MSGID::proto_login_main_req);
    EXPECT_EQ(std::tuple(player.uid(), player.job()), std::tuple(5U, 1));
}

TEST_F(LoginChain, EachLoginTypeSendsItsOwnProofAndLogsNone) {
    shellSettings.debugPassword = "SECRET-password";
    // Pairs a login type with the exact request it must send. A null request means that the type
    // sends no login request at all.
    const std::pair<LOGIN_TYPE, const char*> cases[] = {
        {login_type_debug, R"({"loginType":"login_type_debug","account":"me","password":"SECRET-password"})"},
        {login_type_apple, R"({"loginType":"login_type_apple","param":"SECRET-token"})"},
        {login_type_wx, R"({"loginType":"login_type_wx","param":"SECRET-code"})"},
        {login_type_taptap, R"({"account":"me"})"},
        {login_type_google, nullptr},
    };
    for (const auto& [type, request] : cases) {
        Launch();
        AuthManager& auth = *AuthManager::Instance;
        // These fields belong to the manager that the launch has just made, so they are set after
        // it and before the register reply that sets off the login request.
        auth.LoginType = type;
        auth.SdkAccount = "me";
        auth.AppleIdentityTokenStr = "SECRET-token";
        auth.WXLoginCode = "SECRET-code";
        RegisterAtLoginGateway();
        ASSERT_EQ(CountSent(MSGID::proto_login_req), request ? 1 : 0);
        if (!request) continue;
        EXPECT_EQ(ToJson(Sent<message_proto_login_req>(MSGID::proto_login_req)), request);
    }
    // The password, the token and the code share this prefix, so one search covers all three.
    EXPECT_FALSE(world.log.Contains("SECRET"));
}

TEST_F(LoginChain, RecordsThatComeBeforeTheGameWaitForIt) {
    LaunchAndLogIn();
    PressPlay();
    // The records came before the game was there to hear of them. Entering it must pass the login
    // on from what is in hand, without a second lookup.
    EXPECT_THAT(TakeNews(), ElementsAre("login 77"));
    EXPECT_EQ(Lookups(), 1);

    Reply(MSGID::proto_user_data_ack, message_proto_user_data_ack());
    // Records that arrive while the game is open are announced straight away, the free ads before
    // the login.
    EXPECT_THAT(TakeNews(), ElementsAre("free ads", "login 77"));
    EXPECT_EQ(Main::Instance->SetData.max_level(), 9);
    EXPECT_EQ(Main::Instance->ScatterData.free_ads_days(), 2);
}

TEST_F(LoginChain, EnteringTheGameAfterALogoutLogsInAgain) {
    LaunchAndLogIn();
    PressPlay();
    Scene::FindFirst<ShellLink>()->OnLogout();
    // Sixty seconds are twice the wait before a retry, so a retry left running by the logout would
    // show up as a second lookup.
    RunSeconds(60);
    EXPECT_EQ(Scene::Name(), "login");
    EXPECT_TRUE(Peer().dropped);
    EXPECT_EQ(Lookups(), 1);
    // Going back to the login scene could leave a second copy of these objects behind. Inactive
    // ones are searched too, since a hidden duplicate counts as well.
    EXPECT_THAT(Scene::FindAll<Main>(Search::IncludeInactive), testing::SizeIs(1));
    EXPECT_THAT(Scene::FindAll<AuthManager>(Search::IncludeInactive), testing::SizeIs(1));

    PressPlay();
    LogInAtLoginGateway();
    LogInAtGameGateway();
    EXPECT_THAT(TakeNews(), ElementsAre("free ads", "login 77"));
}

// A login under way is left alone; one that waits to be retried starts at once, and only once.
TEST_F(LoginChain, EnteringTheGameStartsOnlyALoginThatIsNotUnderWay) {
    const auto holdLookup = [&] { world.http.Hold("/logingateservice"); };
    // Holds what is done before the launch, what happens half a second after it, and how many
    // lookups entering the game must add. The first three logins are still under way and add none;
    // the last two have failed and wait for their retry.
    const std::tuple<std::function<void()>, std::function<void()>, int> cases[] = {
        {[] {}, [] {}, 0},
        {holdLookup, [] {}, 0},
        {[] {}, [&] { RegisterAtLoginGateway(); }, 0},
        {[] {},
         [&] { RegisterAtLoginGateway(), Reply(MSGID::proto_login_ack, Failure<message_proto_login_ack>()); },
         1},
        {[] {}, [&] { AcceptNextConnection(), Peer().Close(); }, 1},
    };
    for (const auto& [prepare, stage, started] : cases) {
        // Puts the normal answer back, which an earlier case may have put on hold.
        world.http.Answer("/logingateservice", "ip=10.0.0.5&port=9001");
        prepare();
        Launch();
        RunSeconds(0.5);
        stage();
        const int before = Lookups();
        PressPlay();
        EXPECT_EQ(Lookups() - before, started);
        // Forty seconds outlast the retry's 30 s, so a retry that was not cancelled would add a
        // second lookup here.
        RunSeconds(40);
        EXPECT_EQ(Lookups() - before, started);
        TakeErrors();
    }
}

TEST_F(LoginChain, ALookupReplyMustNameAHostAndAPort) {
    // A null address means that the reply must be refused. Order and unknown keys do not matter, a
    // repeated key takes its last value, and a line break at the end is tolerated. Keys are
    // case-sensitive, ports run from 1 to 65535 without trailing letters, and a host may not hold
    // characters such as "/", "#" or "@" that would change the meaning of the address.
    const std::pair<const char*, const char*> cases[] = {
        {"port=9001&ip=gate.local-1&x=y=z", "ws://gate.local-1:9001"},
        {"ip=a&ip=[::1]&port=1\n", "ws://[::1]:1"},
        {"ip=10.0.0.5", nullptr},
        {"ip=10.0.0.5&port=0", nullptr},
        {"ip=10.0.0.5&port=65536", nullptr},
        {"ip=10.0.0.5&port=80x", nullptr},
        {"IP=10.0.0.5&port=1", nullptr},
        {"ip=evil.example/path#&port=1", nullptr},
        {"ip=user@evil.example&port=1", nullptr},
        {"nothing", nullptr},
    };
    for (const auto& [reply, url] : cases) {
        SCOPED_TRACE(reply);
        world.http.Answer("/logingateservice", reply);
        const int before = Connections();
        Launch();
        RunSeconds(1);
        // Stops here on a mismatch, because `Peer()` below would otherwise be an earlier round's
        // connection.
        ASSERT_EQ(Connections() - before, url ? 1 : 0);
        if (url) {
            EXPECT_EQ(Peer().url, url);
        } else {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("login info is error")));
        }
    }
}

// Whatever stops a chain, the login starts again once, 30 s later; a silent gateway is found out by its
// missed heartbeat.
TEST_F(LoginChain, AChainThatStopsStartsAgainOnceAfterThirtySeconds) {
    // Leaves the line to the game gateway open but not logged in, so the failures that build on it
    // hit the second half of the chain.
    const auto atGameGateway = [&] {
        LogInAtLoginGateway();
        AcceptNextConnection();
    };
    // The login itself succeeds, but the host for the next connection contains characters that do
    // not belong in one.
    const auto badGateway = [&] {
        message_proto_login_ack reply = LoginReply();
        reply.set_gate_ip("evil.example/?");
        RegisterAtLoginGateway();
        Reply(MSGID::proto_login_ack, reply);
    };
    // `stop` breaks the chain right after a launch, and `error` is a part of the one error it must
    // log. Null leaves the errors unchecked. The silent gateway gets 15.1 s, just past the 15 s
    // that a beat waits for its reply.
    const struct {
        std::function<void()> stop;
        const char* error;
    } cases[] = {
        {[&] {
             AcceptNextConnection(), Reply(MSGID::proto_register_ack, Failure<message_proto_register_ack>());
         },
         "message_proto_register_ack:AccountFreeze 0"},
        {[&] { RegisterAtLoginGateway(), Reply(MSGID::proto_login_ack, Failure<message_proto_login_ack>()); },
         "message_proto_login_ack:AccountFreeze"},
        {badGateway, "refused the gateway"},
        {[&] {
             atGameGateway(),
                 Reply(MSGID::proto_query_userinfo_ack, Failure<message_proto_query_userinfo_ack>());
         },
         "message_proto_query_userinfo_ack:AccountFreeze"},
        {[&] {
             atGameGateway(), Reply(MSGID::proto_login_main_ack, Failure<message_proto_login_main_ack>());
         },
         "message_proto_login_main_ack:AccountFreeze"},
        {[&] { AcceptNextConnection(), Peer().Fail("reset"); }, "Error: reset"},
        {[&] { atGameGateway(), Peer().Close(1006, "gone"); }, nullptr},
        {[&] { atGameGateway(), RunSeconds(15.1); }, nullptr},
        {[&] { world.http.Answer("/logingateservice", HttpResponse::Reply(503, "")); },
         "result:ProtocolError"},
        {[&] { world.http.Answer("/logingateservice", "ip=10.0.0.5"); }, "login info is error"},
    };
    for (const auto& [stop, error] : cases) {
        SCOPED_TRACE(error ? error : "no error");
        // The last two cases spoil this answer, so it is set anew for every round.
        world.http.Answer("/logingateservice", "ip=10.0.0.5&port=9001");
        const int before = Lookups();
        Launch();
        // Cases that change the lookup's answer rely on running before the next frame, in which
        // the lookup is answered.
        stop();
        RunFrames(1);
        EXPECT_FALSE(ProtocolManager::Instance().IsUnderWay());
        // A second give-up meanwhile adds no lookup of its own.
        RunSeconds(10);
        EventManager::Broadcast(EventDefine::ConnectServerFail);
        // About 29.5 s have passed since the stop, just short of the retry.
        RunSeconds(19.5);
        EXPECT_EQ(Lookups() - before, 1);
        if (error) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        }
        // At about 30.5 s the retry has started.
        RunSeconds(1);
        EXPECT_EQ(Lookups() - before, 2);
        // The give-up broadcast at 10 s would be due at 40 s if it had a timer of its own, and
        // this wait runs past that. It ends at 58.5 s, before a second login that failed as well
        // could be retried at 60 s.
        RunSeconds(28);
        EXPECT_EQ(Lookups() - before, 2);
        TakeErrors();
    }
    // None of the failures may cost the guest its stored account.
    EXPECT_EQ(Settings().GetString("GuestLoginAccount"), kAccount);
}

TEST_F(LoginChain, TheGameStartsWithNoServerAtAll) {
    shellSettings.manifestUrl = "https://nowhere.example/version.json";
    // Must come before the launch, so that the manifest request and the lookup both stay without
    // an answer.
    world.http.Hold("/");
    Launch();
    PressPlay();
    EXPECT_EQ(Scene::Name(), "game");
    EXPECT_FALSE(Scene::FindFirst<ShellLink>()->IsPlaying());
    EXPECT_THAT(TakeNews(), IsEmpty());
    // Entering the game leaves the pending lookup alone and starts no other.
    EXPECT_EQ(Lookups(), 1);
}

}  // namespace
}  // namespace qb
