/*
 * Checks the countdowns that bring back lives and the gem video, both while the game runs and
 * after time away. Most tests store a time left and an exit date, open the game, and compare
 * lives, label and countdown with the sum worked out by hand. The settings must be in place before
 * the scene loads, since the catch-up works from them. Absences in mid-game go through StayAway,
 * which moves the fake clock between a pause and a resume.
 */
#include <cmath>

#include "game/screens/economy/economy_keys.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/online/date_text.h"
#include "game/screens/online/server_time.h"
#include "game/support/player_test.h"

namespace qb {
namespace {

using namespace economy_keys;
using std::chrono::seconds;

// A life takes 600 s in the shipped scene.
class Timers : public PlayerTest {
protected:
    // A negative count gives a date in the future: SecondsAgo(-5000) lies 5000 s ahead of the
    // clock.
    std::string SecondsAgo(int count) const { return DateText(world.clock.utcNow - seconds(count)); }

    // The clock moves while the engine is paused, so the pause happens at the old time and the
    // resume at the new one. Were it moved first, no time would pass between the two. The frames
    // at the end let the game act on the resume.
    void StayAway(seconds time) {
        engine->SetPaused(true);
        engine->SetFocused(false);
        world.clock.utcNow = ServerTime::Now() + time;
        engine->SetPaused(false);
        engine->SetFocused(true);
        RunFrames(5);
    }
};

// Take 400 s away with 300 s left: 300 - 400 = -100, which wraps by one period to 500 and brings
// one life. The opening's 0.6 s leaves 499.4, shown in whole seconds as 08:19. With 1300 s away,
// 300 - 1300 = -1000 needs two periods to get back to 200. Dates that are in the future,
// unreadable or zero count as no time away, so 300 becomes 299.4.
TEST_F(Timers, LivesCatchUpWithTheTimeAway) {
    // The time left is what the counter holds after the opening's 0.6 s.
    const struct {
        const char* what;
        int lifesBefore;
        float left;
        std::string date;
        int lifes;
        const char* label;
        float leftAfter;
    } cases[] = {
        {"less than the time left", 1, 300, SecondsAgo(100), 1, "03:19", 199.4f},
        {"more than the time left", 1, 300, SecondsAgo(400), 2, "08:19", 499.4f},
        {"whole periods count on top", 1, 300, SecondsAgo(700), 3, "03:19", 199.4f},
        {"the last life by the countdown, wrapped twice", 2, 300, SecondsAgo(1300), 5, "FULL", 199.4f},
        {"longer than all lives take", 1, 300, SecondsAgo(2500), 5, "FULL", 599.4f},
        {"a date in the future", 1, 300, SecondsAgo(-5000), 1, "04:59", 299.4f},
        {"an unreadable date", 1, 300, "soon", 1, "04:59", 299.4f},
        {"the zero date", 1, 300, ZeroDateText(), 1, "04:59", 299.4f},
        {"more time left than a period", 1, 9e9f, SecondsAgo(0), 1, "09:59", 599.4f},
    };
    // The dates in the table were computed from this moment, so each row puts the clock back to it
    // before the game opens.
    const DateTime now = world.clock.utcNow;
    for (const auto& away : cases) {
        Restart();
        world.clock.utcNow = now;
        world.settings.SetFloat(kRestLifeTimer, away.left);
        world.settings.SetString(kDateOfExit, away.date);
        OpenGame(away.lifesBefore);
        EXPECT_EQ(InitScript::lifes, away.lifes) << away.what;
        EXPECT_EQ(TextOf("TopBar/Lives/Timer"), away.label) << away.what;
        EXPECT_NEAR(InitScript::RestLifeTimer, away.leftAfter, 0.5) << away.what;
    }
}

TEST_F(Timers, AnHourAwayAtFullLivesCountsOnceALevelHasTakenALife) {
    world.settings.SetFloat(kRestLifeTimer, 300);
    world.settings.SetString(kDateOfExit, SecondsAgo(3600));
    OpenGame(kFirstLifes);
    EXPECT_EQ(TextOf("TopBar/Lives/Timer"), "FULL");
    EXPECT_EQ(world.settings.GetFloat(kRestLifeTimer), 300) << "nothing to catch up while full";

    // Entering takes one life, and only then is there something to catch up. 3600 s hold six
    // periods of 600 s, more than enough for the one missing life.
    EnterLevel(1);
    EXPECT_EQ(InitScript::lifes, kFirstLifes) << "the hour away brings back the life that the level took";
}

TEST_F(Timers, ADamagedTimeLeftCountsAsAbsent) {
    // NaN and the infinities are stored as floats and "soon" as text, so both a bad number and a
    // wrong type are covered.
    const SettingsStore::Value damaged[] = {NAN, INFINITY, -INFINITY, "soon"};
    for (const SettingsStore::Value& value : damaged) {
        SCOPED_TRACE(testing::PrintToString(value));
        Restart();
        if (const float* number = std::get_if<float>(&value))
            world.settings.SetFloat(kRestLifeTimer, *number);
        if (const auto* text = std::get_if<std::string>(&value))
            world.settings.SetString(kRestLifeTimer, *text);
        world.settings.SetString(kDateOfExit, SecondsAgo(0));
        OpenGame(/*lifes=*/2);
        const int lifes = InitScript::lifes;
        // A damaged value is replaced by a full period: 600 s less the opening's 0.6 s reads
        // 09:59. The 600 s that follow must then bring exactly one life.
        EXPECT_EQ(TextOf("TopBar/Lives/Timer"), "09:59");
        RunSeconds(600);
        EXPECT_EQ(InitScript::lifes, lifes + 1);
    }
}

// Long enough away for two lives and not for all: the catch-up leaves the time left far below zero.
TEST_F(Timers, TheLabelFollowsTheCountdown) {
    world.settings.SetFloat(kRestLifeTimer, 300);
    world.settings.SetString(kDateOfExit, SecondsAgo(0));
    // 299.4 s are left after the opening, 297.4 two seconds later and 237.4 after another minute,
    // which gives the three labels below.
    OpenGame(/*lifes=*/1);
    EXPECT_EQ(TextOf("TopBar/Lives/Timer"), "04:59");
    RunSeconds(2);
    EXPECT_EQ(TextOf("TopBar/Lives/Timer"), "04:57");
    RunSeconds(60);
    EXPECT_EQ(TextOf("TopBar/Lives/Timer"), "03:57");
}

TEST_F(Timers, TheLabelNeverShowsANegativeTime) {
    // With nothing left on the countdown, 1700 s away take it far below zero, and the label has to
    // stay readable while lives are filled up.
    world.settings.SetFloat(kRestLifeTimer, 0);
    world.settings.SetString(kDateOfExit, SecondsAgo(1700));
    for (const char* key : {"Sound", "Music", "CanLookVideoGem", "npa"}) world.settings.SetInt(key, 1);
    world.settings.SetInt("Lauched", 2);
    world.settings.SetInt("Lifes", 0);
    // The scene is loaded directly so that the label can be read from the first frame on; this is
    // why the settings above are written by hand.
    engine->LoadScene("game");
    std::vector<std::string> labels;
    // The limit of 100 labels ends the loop if the lives do not fill up; the check on lives after
    // it then fails.
    while (InitScript::lifes < kFirstLifes && labels.size() < 100) {
        RunFrames(1);
        labels.push_back(TextOf("TopBar/Lives/Timer"));
    }
    EXPECT_EQ(InitScript::lifes, kFirstLifes);
    EXPECT_THAT(labels, testing::Each(testing::MatchesRegex("FULL|[0-9][0-9]:[0-5][0-9]")));
}

TEST_F(Timers, ALifeComesBackDuringALevelAndAfterAPause) {
    world.settings.SetFloat(kRestLifeTimer, 20);
    OpenGame(/*lifes=*/2);
    Start(HopelessLevel());
    ASSERT_EQ(InitScript::lifes, 1);
    RunSeconds(20);
    EXPECT_EQ(InitScript::lifes, 2);

    // 599 s are one short of a period; the rest comes from time the countdown has already run in
    // play.
    StayAway(seconds(599));
    EXPECT_EQ(InitScript::lifes, 3);
}

TEST_F(Timers, TheGemVideoComesBackAfterFourHours) {
    OpenGame();
    Press("VideoButton/Button");
    Press("Reward/Image/Collect");
    EXPECT_FALSE(Shown("VideoButton/Button"));

    // Four hours less this absence leave 1 h 2 min 5 s. Matching the label up to 01:02:0 allows
    // for the few seconds spent in play.
    StayAway(std::chrono::hours(3) - seconds(125));
    Press("TopBar/Purse");
    Await("GemsShop");
    EXPECT_THAT(TextOf("GemsShop/Image/Free/Timer"), testing::StartsWith("01:02:0"));
    const int gems = InitScript::Gems;
    Press("GemsShop/Image/Video");
    EXPECT_EQ(InitScript::Gems, gems) << "no video before the four hours are up";
    Press("GemsShop/Image/Close");

    // 3730 s exceed the 3725 s that were left.
    StayAway(seconds(3730));
    Press("TopBar/Purse");
    EXPECT_TRUE(Shown("GemsShop/Image/Video"));
    EXPECT_TRUE(Shown("GemsShop/Image/Free/Timer"));
    EXPECT_EQ(TextOf("GemsShop/Image/Free/Timer"), "Free") << "the timer's word for a video on offer";
    Press("GemsShop/Image/Close");
    engine->LoadScene("game");
    RunSeconds(2.5);
    EXPECT_TRUE(Shown("VideoButton/Button")) << "on the next visit to the map";
}

}  // namespace
}  // namespace qb
