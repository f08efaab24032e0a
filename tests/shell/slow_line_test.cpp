#include "platform/network/beast_web_sockets.h"
#include "platform/network/curl_http.h"
#include "service/local_service.h"
#include "shell/shell_test.h"
#include "shell/slow_front.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

// The shell on the real network clients, against the real service behind a front that holds back its
// replies. The front's clock is the game's, so that a test of minutes of play runs in a moment.
class SlowLine : public ShellTest {
protected:
    SlowLine() { frameSeconds = 0.05; }
    ~SlowLine() override { engine.reset(); }

    void Start(double delay, service::ServiceOptions options = {}) {
        engine.reset();
        front.reset();
        service.reset();
        options.listenAddress = "127.0.0.2";
        options.publicAddress = "127.0.0.1";
        options.checkCode = shellSettings.checkCode;
        // The service hands out its own port, so the front takes that port on the address clients use.
        for (int attempt = 0; !front; ++attempt) {
            service.emplace(options);
            try {
                front.emplace("127.0.0.2", service->Address().port, delay);
            } catch (const std::runtime_error&) {
                if (attempt == 5) throw;
            }
        }
        shellSettings.loginAddress = "127.0.0.1";
        shellSettings.loginPort = service->Address().port;
        shellSettings.manifestUrl =
            fmt::format("http://127.0.0.1:{}{}", shellSettings.loginPort, kManifestPath);

        http.emplace();
        webSockets.emplace();
        const Services rest = world.View();
        Launch({rest.settings, *http, *webSockets, rest.clock, rest.device, rest.audio, rest.display,
                rest.input},
               nullptr);
        Step(0);
    }

    // Game time moves by frames. Before each, the network has a moment of real time, longer while bytes are
    // still moving, so that a busy machine does not make replies later than the front holds them.
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            front->now = front->now + frameSeconds;
            const auto latest = std::chrono::steady_clock::now() + 50ms;
            for (int seen = -1; seen != front->reads && std::chrono::steady_clock::now() < latest;) {
                seen = front->reads;
                std::this_thread::sleep_for(300us);
            }
        }
    }

    // False when `seconds` of game time pass first.
    bool RunGameUntil(const std::function<bool()>& done, double seconds) {
        for (double passed = 0; !done(); passed += frameSeconds) {
            if (passed > seconds) return false;
            Step(1);
        }
        return true;
    }

    void RunGame(double seconds) {
        RunGameUntil([] { return false; }, seconds);
    }

    // The same with the game and the front on the real clock, a frame every few milliseconds.
    bool RunRealTimeUntil(const std::function<bool()>& done, double seconds) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        for (auto last = Clock::now(); !done();) {
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(2ms);
            const auto now = Clock::now();
            frameSeconds = std::chrono::duration<double>(now - last).count();
            last = now;
            RunFrames(1);
            front->now = front->now + frameSeconds;
        }
        return true;
    }

    int Logins() const { return world.log.Count("message_proto_user_data_ack"); }

    std::optional<service::LocalService> service;
    std::optional<SlowFront> front;
    std::optional<platform::CurlHttp> http;
    std::optional<platform::BeastWebSockets> webSockets;
};

TEST_F(SlowLine, AGameWhoseEveryReplyIsLateLogsInAndStaysIn) {
    for (const double delay : {5.0, 8.0}) {
        SCOPED_TRACE(delay);
        const auto count = [&, before = world.log.Count("")](std::string_view part) {
            return world.log.Count(part) - (part.empty() ? before : 0);
        };
        const int lookups = Lookups(), logins = Logins(), connections = count("net start address="),
                  queries = count("SendProtoQueryUserInfoReq"), beats = count("heartbeat_ack:True");
        Start(delay);
        ASSERT_TRUE(RunGameUntil([&] { return Logins() == logins + 1; }, 150));
        EXPECT_EQ(count("SendProtoQueryUserInfoReq") - queries, 1);

        RunGame(300);
        EXPECT_TRUE(Main::Instance->IsPlaying);
        EXPECT_TRUE(ProtocolManager::Instance().Connected());
        EXPECT_EQ(Logins() - logins, 1);
        EXPECT_EQ(Lookups() - lookups, 1);
        EXPECT_EQ(count("net start address=") - connections, 2);
        EXPECT_GE(count("heartbeat_ack:True") - beats, 10);
    }
}

// The service counts its login deadline on the real clock, so here both sides do. Each step of the login
// waits for one reply and fits the service's step deadline; the whole login takes several steps.
TEST_F(SlowLine, ALoginOfManySlowStepsIsKeptOnTheRealClock) {
    const int logins = Logins(), connections = world.log.Count("net start address=");
    Start(0.6, {.loginStepDeadline = 1s, .loginDeadline = 3s});
    ASSERT_TRUE(RunRealTimeUntil([&] { return Logins() == logins + 1; }, 15));

    RunRealTimeUntil([] { return false; }, 2);  // two step deadlines more, in which it must stay in
    EXPECT_TRUE(Main::Instance->IsPlaying);
    EXPECT_TRUE(ProtocolManager::Instance().Connected());
    EXPECT_EQ(Logins() - logins, 1);
    EXPECT_EQ(world.log.Count("net start address=") - connections, 2);
}

// The login is left once the game gateway answers nothing more, or closes, and starts again 30 s after the
// client gives the connection up.
TEST_F(SlowLine, AGatewayThatStopsMidChainIsTriedAgainThirtySecondsLater) {
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"silence", [&] { front->silent = true; }},
        {"close", [&] { service->DropConnections(); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        const int lookups = Lookups(), logins = Logins(), gates = world.log.Count("ServiceType=GateService");
        Start(0.5);
        ASSERT_TRUE(RunGameUntil([&] { return world.log.Count("ServiceType=GateService") > gates; }, 30));
        ASSERT_TRUE(RunGameUntil([] { return ProtocolManager::Instance().Connected(); }, 30));
        stop();

        ASSERT_TRUE(RunGameUntil([] { return !ProtocolManager::Instance().IsUnderWay(); }, 60));
        const double gaveUpAt = Time::Now();
        front->silent = false;
        ASSERT_TRUE(RunGameUntil([&] { return Lookups() == lookups + 2; }, 40));
        EXPECT_NEAR(Time::Now() - gaveUpAt, 30, 0.5);
        EXPECT_TRUE(RunGameUntil([&] { return Logins() == logins + 1; }, 30));
        TakeErrors();
    }
}

}  // namespace
}  // namespace qb
