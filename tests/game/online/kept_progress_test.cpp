#include <thread>

#include "app/servers.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/online/network_manager.h"
#include "game/screens/online/server_time.h"
#include "game/support/level_test.h"
#include "platform/network/beast_web_sockets.h"
#include "platform/network/curl_http.h"
#include "protocol/link/shell_link.h"
#include "publicbase.pb.h"
#include "support/temp_folder.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

// The whole client, from its title screen, against the local service over real sockets.
class KeptProgress : public LevelTest {
protected:
    ~KeptProgress() override { engine.reset(); }

    void LaunchOnline() {
        const Services rest = world.View();
        Launch({rest.settings, http, webSockets, rest.clock, rest.device, rest.audio, rest.display, rest.input});
        ASSERT_TRUE(Await([] { return NetworkManager::THIS && NetworkManager::THIS->IsLoggedIn(); }));
    }

    // The scripted network answers nothing.
    void LaunchOffline() { Launch(world.View()); }

    void Launch(Services services) {
        engine.reset();
        world.settings.DropUnsaved();
        servers.emplace(ServerOptions{}, folder.Path() / "service.db", *resources.Locate("Service/RedeemCodes.json"));
        engine.emplace(services, resources, 1);
        servers->ProvideTo(*engine);
        engine->LoadScene(0);
        RunSeconds(1);
        ASSERT_TRUE(ClickUi(world.input, "AuthManager/LoginMenu/Buttons/Guest"));
        ASSERT_TRUE(RunUntil([] { return LevelsMap::_instance && NetworkManager::THIS; }));
    }

    // Game time stands meanwhile, so that a busy machine cannot make a heartbeat late.
    bool Await(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine->RunFrame(0);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    // The service answers in order, so any reply shows that the reports before it are stored.
    void AwaitReportsStored() {
        const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>();
        shell->SendProtoSevenDailyAwardReq(/*video=*/false);
        ASSERT_TRUE(Await([&] { return shell->ScatterData().daily(); }));
    }

    // Returns the stars that it earned.
    int Win(int level) {
        StartShipped(level);
        Manager().stars = 1;
        Manager().SetGameStatus(GameState::PreWinAnimations);
        EXPECT_TRUE(RunUntilState(GameState::Win));
        return Manager().stars;
    }

    TempFolder folder;
    platform::CurlHttp http;
    platform::BeastWebSockets webSockets;
    std::optional<Servers> servers;
};

TEST_F(KeptProgress, LevelsWonOfflineReachTheServerAndComeBackToABareGuestAccount) {
    ASSERT_NO_FATAL_FAILURE(LaunchOnline());
    world.settings.SetInt("npa", 0);
    world.settings.Save();

    ASSERT_NO_FATAL_FAILURE(LaunchOffline());
    const std::vector<int> won{Win(1), Win(2)};
    EXPECT_FALSE(NetworkManager::THIS->IsLoggedIn());
    TakeErrors();  // the login gate could not be reached

    ASSERT_NO_FATAL_FAILURE(LaunchOnline());
    ASSERT_NO_FATAL_FAILURE(AwaitReportsStored());

    world.settings.DeleteAllExcept({shell_keys::kGuestLoginAccount});
    world.settings.Save();
    ASSERT_NO_FATAL_FAILURE(LaunchOnline());

    const LevelsMap& map = *LevelsMap::_instance;
    EXPECT_EQ((std::vector{map.GetLevel(1)->StarsCount, map.GetLevel(2)->StarsCount}), won);
    EXPECT_EQ(map.CharacterLevel->Number, 3);
    EXPECT_EQ(Scene::FindFirst<ShellLink>()->SetData().max_level(), 3);
}

TEST_F(KeptProgress, TheWorldTimeComesFromTheService) {
    ASSERT_NO_FATAL_FAILURE(LaunchOnline());
    ASSERT_TRUE(Await([] { return ServerTime::THIS->dateReceived; }));
    // The device's calendar is a virtual one, years away from the service's.
    EXPECT_LT(std::chrono::abs(ServerTime::Now() - std::chrono::system_clock::now()), 1h);
}

}  // namespace
}  // namespace qb
