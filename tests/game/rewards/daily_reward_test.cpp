/*
 * Checks when the daily window may appear and that an award for a day the week does not have adds
 * no gems.
 */
#include "game/screens/rewards/daily_reward.h"

#include "game/screens/economy/init_script.h"
#include "game/screens/online/recording_shell.h"
#include "game/support/player_test.h"

namespace qb {
namespace {

using DailyWindow = PlayerTest;

TEST_F(DailyWindow, StaysAwayUntilThePlayersRecordsHaveArrived) {
    RecordingShell::Create()->feature.Clear();
    OpenGame();
    EXPECT_FALSE(Shown("Daily") || Shown("DailyButton"));
}

TEST_F(DailyWindow, AnAwardForADayOutsideTheWeekPaysNothing) {
    const Ref<RecordingShell> shell = RecordingShell::Create();
    OpenGame(kFirstLifes, /*gems=*/0);
    const Ref<DailyReward> window = Scene::FindFirst<DailyReward>();
    shell->flags.set_daily(true);
    // 0 and 8 lie just outside days 1 to 7, and the smallest int would overflow if one were
    // subtracted from it.
    for (const int count : {0, -3, 8, std::numeric_limits<int>::min()}) {
        shell->flags.set_daily_count(count);
        window->OkSuccess(/*video=*/false);
        RunFrames(1);
    }
    EXPECT_EQ(InitScript::Gems, 0);
    EXPECT_EQ(world.log.Count("pays nothing"), 4);
}

}  // namespace
}  // namespace qb
