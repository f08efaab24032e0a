/*
 * Runs the shell with real HTTP and WebSocket clients against a service in the same process, while
 * the clock, settings, input and other services still come from the test world. A launch replaces
 * the clients and enters the game; the tests then run frames until the log or the records show the
 * expected result. The engine uses the clients, so it has to be gone before they are replaced or
 * destroyed.
 */
#include "platform/network/beast_web_sockets.h"
#include "platform/network/curl_http.h"
#include "service/local_service.h"
#include "shell/shell_test.h"
#include "shell/tls_front.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

// The shell on the real network clients, against the real service.
class Loopback : public ShellTest {
protected:
    Loopback() { StartService(); }
    // The members of this class are destroyed before those of the base, so without this the engine
    // would outlive the clients it uses.
    ~Loopback() override { engine.reset(); }

    void StartService() {
        // `emplace` destroys a running service before it builds the next one. Both use the same
        // database file, so accounts survive the restart.
        service.emplace(service::ServiceOptions{.checkCode = shellSettings.checkCode,
                                                .database = folder.Path() / "service.db",
                                                .calendar = [this] { return now.load(); }});
        // A new service may have another address, so the settings are filled in again and the
        // shell has to be launched afterwards.
        shellSettings.loginAddress = service->Address().host;
        shellSettings.loginPort = service->Address().port;
        shellSettings.manifestUrl = service->Url(kManifestPath);
    }

    void LaunchOnline(const std::filesystem::path& trusted = {}) {
        engine.reset();
        http.emplace(trusted);
        webSockets.emplace(trusted);
        const Services rest = world.View();
        Launch({rest.settings, *http, *webSockets, rest.clock, rest.device, rest.audio, rest.display,
                rest.input},
               nullptr);
        PressPlay();
    }

    // Game time stands meanwhile, so that a busy machine cannot make a heartbeat late.
    bool Await(const std::function<bool()>& done) {
        // The limit is in real time, as game time does not move here. A condition that never comes
        // true fails after 30 s instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine->RunFrame(0);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    bool AwaitLogins(int count) {
        // The log spans all launches of a test, so the second login is awaited with 2. The count
        // must match exactly.
        return Await([&] { return world.log.Count("message_proto_user_data_ack") == count; });
    }

    // The reply to the request shows that the report before it was stored.
    bool ReportLevelAndTakeAward(int level) {
        Main::Instance->SetData.set_max_level(level);
        ProtocolManager::Instance().SendProtoClientSettingRpt();
        ProtocolManager::Instance().SendProtoSevenDailyAwardReq(false);
        // The flag must be unset beforehand; if the day's award had been taken already, this would
        // return at once and prove nothing.
        return Await([] { return Main::Instance->ScatterData.daily(); });
    }

    TempFolder folder;
    // Atomic, so that the service may read it from a thread of its own. Declared before the
    // service, it also outlives the service whose calendar reads it.
    std::atomic<service::TimePoint> now{std::chrono::sys_days(std::chrono::May / 1 / 2024) + 12h};
    std::optional<service::LocalService> service;
    std::optional<platform::CurlHttp> http;
    std::optional<platform::BeastWebSockets> webSockets;
};

TEST_F(Loopback, AGuestComesBackAsItselfAfterARestart) {
    LaunchOnline();
    ASSERT_TRUE(AwaitLogins(1));
    const std::string account = Main::Instance->Account;
    const std::uint64_t uid = Main::Instance->UID;
    ASSERT_TRUE(ReportLevelAndTakeAward(12));

    // The engine goes first, so the client is not running while its service is replaced.
    engine.reset();
    StartService();
    LaunchOnline();
    ASSERT_TRUE(AwaitLogins(2));
    EXPECT_EQ(Main::Instance->Account, account);
    EXPECT_EQ(Main::Instance->UID, uid);
    EXPECT_EQ(Main::Instance->SetData.max_level(), 12);
    EXPECT_TRUE(Main::Instance->ScatterData.daily());
    EXPECT_FALSE(world.log.Contains(account));

    // The award belongs to a day. Moving the calendar on by one must clear the flag in the running
    // client, without a new login.
    now = now.load() + 24h;
    EXPECT_TRUE(Await([] { return !Main::Instance->ScatterData.daily(); }));
}

TEST_F(Loopback, ADroppedLineReconnectsWithoutTheQuery) {
    LaunchOnline();
    ASSERT_TRUE(AwaitLogins(1));
    service->DropConnections();
    ASSERT_TRUE(AwaitLogins(2));
    // The one query is that of the first login. The reconnect knows its player and goes straight
    // back to the game gateway, without a new lookup either.
    EXPECT_EQ(world.log.Count("SendProtoQueryUserInfoReq"), 1);
    EXPECT_EQ(Lookups(), 1);
    EXPECT_TRUE(ReportLevelAndTakeAward(2));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Error: ")));
}

TEST_F(Loopback, DomainModeRunsOverTlsAndOnlyWithATrustedCertificate) {
    const platform::TestCertificate certificate("game.com.localhost");
    const TlsFront front(certificate, service->Address().port);
    // The address is a host name that brings its own port. In this form the lookup must use https
    // and the gateways wss, all through the TLS front.
    shellSettings.loginAddress = "game.com.localhost:" + std::to_string(front.Port());
    shellSettings.manifestUrl.clear();

    LaunchOnline(certificate.file);
    ASSERT_TRUE(AwaitLogins(1));
    EXPECT_TRUE(world.log.Contains("uri=https://" + shellSettings.loginAddress + "/manager"));
    EXPECT_TRUE(world.log.Contains("address=wss://" + shellSettings.loginAddress + "/logingate"));
    EXPECT_TRUE(world.log.Contains("address=wss://" + shellSettings.loginAddress + "/gate"));

    // The same launch without the certificate file: the lookup must fail, and nobody gets logged
    // in.
    LaunchOnline();
    EXPECT_TRUE(Await([&] { return world.log.Contains("manager: HTTP Error"); }));
    EXPECT_FALSE(Main::Instance->IsPlaying);
    TakeErrors();
    // The front and the certificate are locals and end with this body, before the fixture does.
    // The engine and then the HTTP client are therefore ended here, in that order because the
    // engine uses the client.
    engine.reset();
    http.reset();
}

}  // namespace
}  // namespace qb
