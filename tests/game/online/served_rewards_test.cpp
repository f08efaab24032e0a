/*
 * Plays the daily reward, the codes and the refill of lives through the client's own screens, with
 * the answers coming from the local service. PassTime moves the service's calendar and world.clock
 * the device's, which lets a test tell which of the two a value follows. A repeated LaunchOnline
 * restarts the program, so whatever is still there afterwards has outlived the run that earned it.
 * Answers come in later than the press that asks for them, hence AwaitReply before a result is
 * read.
 */
#include "engine/ui/controls/text_field.h"
#include "game/online/online_test.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/rewards/daily_reward.h"
#include "protocol/link/shell_link.h"
#include "publicbase.pb.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

class ServedRewards : public OnlineTest {
protected:
    static int DaysChecked() {
        return static_cast<int>(std::ranges::count_if(Scene::FindAll<DayReward>(), [](const auto& day) {
            return day->Object().Get("Check").Active();
        }));
    }

    // Whether the service takes the code.
    bool Redeem(std::string code, bool byReturnKey = false) {
        Press("CDKEYPanel/Image/Code");
        world.input.TypeText(std::move(code));
        if (byReturnKey) {
            world.input.Tap(Key::Return);
            RunFrames(2);
        } else {
            Press("CDKEYPanel/Image/Redeem");
        }
        EXPECT_EQ(Scene::FindFirst<TextField>()->Text(), "");
        // The two differ only when exactly one of the panels is up; with neither shown the wait
        // goes on.
        EXPECT_TRUE(
            AwaitReply([] { return Shown("CDKEYPanel/Image/Success") != Shown("CDKEYPanel/Image/Fail"); }));
        return Shown("CDKEYPanel/Image/Success");
    }
};

TEST_F(ServedRewards, TheDailyRewardPaysOnceADayForSevenDaysAndDoubleAfterAVideo) {
    // Indexed by day from 0. The odd days take the video button and so pay double: day 1 pays 2 *
    // 15 = 30.
    constexpr int kPaid[] = {10, 2 * 15, 20, 2 * 25, 30, 2 * 40, 60};
    for (int day = 0; day < std::ssize(kPaid); ++day, PassTime(24h)) {
        SCOPED_TRACE(day);
        LaunchOnline();
        const int before = InitScript::Gems;
        Await("Daily");
        EXPECT_EQ(DaysChecked(), day);
        if (day % 2 == 0) {
            Press("Daily/Image/Ok");
        } else {
            Press("Daily/Image/VideoOk");
            // A skipped clip leaves the Daily window open and unpaid, so its button is pressed
            // again. The second clip is left to end by itself.
            Press("HouseClip/Frame/Skip");
            Press("Daily/Image/VideoOk");
            ASSERT_TRUE(RunUntil([] { return !Shown("HouseClip"); }));
        }
        ASSERT_TRUE(AwaitReply([] { return !Shown("Daily"); }));
        EXPECT_EQ(InitScript::Gems, before + kPaid[day]);

        LaunchOnline();
        EXPECT_EQ(InitScript::Gems, before + kPaid[day]);
        EXPECT_FALSE(Shown("Daily"));
        // After the seventh reward there is no button left to press; PassTime still runs on the
        // way out of the loop.
        if (day + 1 == std::ssize(kPaid)) continue;
        Press("DailyButton");
        EXPECT_EQ(DaysChecked(), day + 1);
        EXPECT_FALSE(Shown("Daily/Image/Ok") || Shown("Daily/Image/VideoOk"));
    }
    LaunchOnline();
    EXPECT_FALSE(Shown("Daily") || Shown("DailyButton"));
}

TEST_F(ServedRewards, TheDailyWindowShowsTheNewDayWhenItOpens) {
    LaunchOnline();
    Press("Daily/Image/Ok");
    ASSERT_TRUE(AwaitReply([] { return !Shown("Daily"); }));
    Press("DailyButton");
    PassTime(24h);
    // The window stays open across midnight. Once daily() reads false the client knows of the new
    // day, and reopening shows day two's 15 coins.
    ASSERT_TRUE(AwaitReply([] { return !Scene::FindFirst<ShellLink>()->ScatterData().daily(); }));
    Press("Daily/Image/Close");
    Press("DailyButton");
    EXPECT_TRUE(Shown("Daily/Image/Ok"));
    EXPECT_EQ(TextOf("Daily/Image/Description"), "You got 15 coins");
}

TEST_F(ServedRewards, ACodeSucceedsOnceAndItsAdFreeDaysSpareTheVideo) {
    LaunchOnline();
    Press("Daily/Image/Close");
    Press("TopBar/SettingsButton");
    Press("Settings/More");
    Press("SettingPanel/Image/Redeem");
    EXPECT_FALSE(Redeem("NO SUCH CODE"));
    // Neither the spaces nor the return key hinder the code, and this success uses it up.
    EXPECT_TRUE(Redeem("  WELCOME ", /*byReturnKey=*/true));
    EXPECT_FALSE(Redeem("WELCOME"));
    EXPECT_EQ(Scene::FindFirst<ShellLink>()->FreeAdsDays(), 3);
    EXPECT_TRUE(Shown("TopBar/FreeAds"));

    LaunchOnline();
    const int before = InitScript::Gems;
    // Day one's 10 is doubled to 20 although no clip is shown.
    Press("Daily/Image/VideoOk");
    EXPECT_FALSE(Shown("HouseClip"));
    EXPECT_TRUE(AwaitReply([&] { return InitScript::Gems == before + 20; }));
}

TEST_F(ServedRewards, LivesComeBackAcrossARestartByTheServicesClockAlone) {
    LaunchOnline();
    InitScript::Instance->SpendLife(4);
    RunSeconds(1);

    // Four of the five lives are spent. Five hours on the device's clock bring none back, while
    // one hour on the service's calendar fills them.
    world.clock.Advance(5h);
    LaunchOnline();
    RunFrames(2);
    EXPECT_EQ(InitScript::lifes, 1);

    PassTime(1h);
    LaunchOnline();
    RunFrames(2);
    EXPECT_EQ(InitScript::lifes, 5);
    EXPECT_EQ(TextOf("TopBar/Lives/Timer"), "FULL");
}

}  // namespace
}  // namespace qb
