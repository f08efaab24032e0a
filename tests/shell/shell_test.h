#pragma once

#include "platform/headless/scripted_apple_sign_in.h"
#include "protocol/link/screen_links.h"
#include "shell/connection/protocol_manager.h"
#include "shell/login/auth_manager.h"
#include "shell/root/client_main.h"
#include "shell/shell_settings.h"
#include "support/engine_test.h"

namespace qb {

// Stands in for all of the game's screens, and notes what the shell tells them.
class FakeScreens : public Component,
                    public FreeAdsListener,
                    public LoginListener,
                    public DailyAwardListener,
                    public RedeemListener {
public:
    void CheckFreeAds() override { news.emplace_back("free ads"); }
    void LoginWithFB(const std::string& uid) override { news.push_back("login " + uid); }
    void OkSuccess(bool video) override { news.emplace_back(video ? "double award" : "award"); }
    void ShowMessage(bool success) override { news.emplace_back(success ? "good code" : "bad code"); }

    std::vector<std::string> news;
};

// The shell with its real login menu, a stand-in game scene, and servers that the test plays by hand.
class ShellTest : public EngineTest {
protected:
    static constexpr const char* kAccount = "guest-0123456789abcdef0123456789abcdef";
    static constexpr std::uint64_t kUid = 77;

    ShellTest();
    ~ShellTest() override { engine.reset(); }

    // Starts the program, or starts it again, and runs its first frame.
    void Launch(AppleSignIn* apple = nullptr);
    void Launch(Services services, AppleSignIn* apple);
    void PressPlay();
    // What the screens were told since the last call.
    static std::vector<std::string> TakeNews();

    platform::ScriptedPeer& Peer() { return world.webSockets.Latest(); }
    int Connections() const { return static_cast<int>(world.webSockets.peers.size()); }
    int Lookups() const { return world.log.Count("uri="); }

    // Each of these lets the client have a frame.
    void AcceptNextConnection();
    void Reply(MessageId id, const ProtoMessage& message);

    int CountSent(MessageId id);
    // The latest message of that id on the latest connection.
    template <class Message>
    Message Sent(MessageId id) {
        Message message;
        ReadSent(id, message);
        return message;
    }

    // The servers' side of the chain, a stretch at a time.
    void RegisterAtLoginGateway();
    void LogInAtLoginGateway();
    void LogInAtGameGateway();
    void LaunchAndLogIn();

    static message_proto_login_ack LoginReply();

    ShellSettings shellSettings{.loginAddress = "10.0.0.1", .checkCode = 4321};

private:
    void ReadSent(MessageId id, ProtoMessage& message);

    int accepted = 0;
};

template <class Reply>
Reply Failure(ERROR code = error_account_freeze) {
    Reply reply;
    reply.set_error_code(code);
    return reply;
}

}  // namespace qb
