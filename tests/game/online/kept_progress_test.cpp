#include "game/online/online_test.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/online/network_manager.h"
#include "game/screens/online/server_time.h"
#include "protocol/link/shell_link.h"
#include "publicbase.pb.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

class KeptProgress : public OnlineTest {
protected:
    // The service answers in order, so any reply shows that the reports before it are stored.
    void AwaitReportsStored() {
        const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>();
        shell->SendProtoSevenDailyAwardReq(/*video=*/false);
        ASSERT_TRUE(AwaitReply([&] { return shell->ScatterData().daily(); }));
    }

    // From the map and back to it. Returns the stars that it earned.
    int Win(int level) {
        EnterLevel(level);
        PlayOut();
        EXPECT_EQ(State(), GameState::PreWinAnimations);
        Press("Reward/Image/Collect");
        Press("MenuComplete/Image/Close");
        return StoredStars(level);
    }
};

TEST_F(KeptProgress, LevelsWonOfflineReachTheServerAndComeBackToABareGuestAccount) {
    Replace(1, EasyLevel());
    Replace(2, EasyLevel());
    LaunchOnline();
    LaunchOffline();
    const std::vector<int> won{Win(1), Win(2)};
    EXPECT_THAT(won, testing::Each(testing::Gt(0)));
    EXPECT_FALSE(NetworkManager::THIS->IsLoggedIn());
    TakeErrors();  // the login gate could not be reached

    LaunchOnline();
    EXPECT_NO_THROW(Await("Daily")) << "the day's gift is offered after the push too";
    ASSERT_NO_FATAL_FAILURE(AwaitReportsStored());

    engine.reset();
    world.settings.DeleteAllExcept({shell_keys::kGuestLoginAccount});
    world.settings.Save();
    LaunchOnline();

    const LevelsMap& map = *LevelsMap::_instance;
    EXPECT_EQ((std::vector{map.GetLevel(1)->StarsCount, map.GetLevel(2)->StarsCount}), won);
    EXPECT_EQ(map.CharacterLevel->Number, 3);
    EXPECT_EQ(Scene::FindFirst<ShellLink>()->SetData().max_level(), 3);
}

TEST_F(KeptProgress, TheWorldTimeComesFromTheService) {
    LaunchOnline();
    // The device's calendar is years away from the service's.
    EXPECT_LT(std::chrono::abs(ServerTime::Now() - calendar.load()), 1h);
}

}  // namespace
}  // namespace qb
