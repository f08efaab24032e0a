/*
 * Checks how dates are read and written, and that ServerTime runs on from a time service's answer
 * or else from the device's UTC. The fixture hands the engine a source, a test puts the reply into
 * the world's HTTP, and Start adds the component that asks for it. Results are read as seconds
 * from a known moment, and as the number of times that a date was announced.
 */
#include "game/screens/online/server_time.h"

#include "protocol/link/world_time_source.h"
#include "support/engine_test.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

constexpr DateTime kNewYear = std::chrono::sys_days(std::chrono::January / 1 / 2030);
// Eight in the morning at +08:00 is midnight in UTC, the same moment as kNewYear.
constexpr const char* kNewYearReply = R"({ "datetime": "2030-01-01T08:00:00.000000+08:00" })";

class WorldTime : public EngineTest {
protected:
    WorldTime() {
        // Far from UTC, so that local time taken for UTC would miss the checks by nine hours.
        world.clock.localOffset = 9h;
        engine->Provide(source);
        ServerTime::OnDateReceived.Subscribe(&listener, [this] { ++announcements; });
    }

    Ref<ServerTime> Start() { return SceneObject::Create("ServerTime")->AddComponent<ServerTime>(); }
    static double SecondsFrom(DateTime moment) {
        return std::chrono::duration<double>(ServerTime::Now() - moment).count();
    }

    WorldTimeSource source{"https://time.test/now"};
    Tracked listener;
    int announcements = 0;
};

TEST(Dates, AreStoredAsIsoInUtcAndReadWithAnyOffset) {
    EXPECT_EQ(DateText(kNewYear + 123456us), "2030-01-01T00:00:00.123456Z");
    EXPECT_EQ(ParseDate("2030-01-01T00:00:00.123456Z"), kNewYear + 123456us);
    // Half past eight in the evening at -03:30 is midnight in UTC, already the next year.
    EXPECT_EQ(ParseDate("2029-12-31T20:30:00-03:30"), kNewYear);
    // Digits beyond microseconds are cut off and not rounded, which would give 500001
    // microseconds.
    EXPECT_EQ(ParseDate("2030-01-01T08:00:00.5000009+08:00"), kNewYear + 500ms);

    for (const char* text : {"", "01/01/2030 00:00:00", "2030-01-01T00:00:00", "2030-02-30T00:00:00Z",
                             "2030-01-01T24:00:00Z", "2030-01-01T00:00:00.Z", "2030-01-01T00:00:00Z "}) {
        EXPECT_EQ(ParseDate(text), std::nullopt) << text;
    }
}

TEST_F(WorldTime, RunsOnFromTheServicesAnswerWhateverTheDeviceSays) {
    world.http.Answer("time.test", kNewYearReply);
    const Ref<ServerTime> first = Start();
    RunSeconds(1);
    // The device's clock jumps two days, and a second ServerTime is started. Neither may show: two
    // seconds have run, one date was announced, and the first object is the one that remains.
    world.clock.Advance(48h);
    Start();
    RunSeconds(1);

    EXPECT_NEAR(SecondsFrom(kNewYear), 2, 0.05);
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(Scene::FindAll<ServerTime>(), testing::ElementsAre(first));
}

TEST_F(WorldTime, AnUnusableAnswerFallsBackToTheDevicesUtc) {
    world.http.Answer("time.test", kNewYearReply);
    const Ref<ServerTime> time = Start();
    for (const HttpResponse& answer :
         {HttpResponse::Reply(500, kNewYearReply), HttpResponse::Reply(200, ""),
          HttpResponse::Reply(200, "<html>"), HttpResponse::Reply(200, R"({ "datetime": 5 })"),
          HttpResponse::Reply(200, R"({ "datetime": "soon" })"), HttpResponse::Failure("refused"),
          /*never answered*/ HttpResponse{}}) {
        // Put back to the known date, so that the check below cannot pass on the time left by the
        // round before.
        time->serverTime = kNewYear;
        // Losing the focus makes the date count as not received, and regaining it asks again. The
        // new answer therefore has to be in place before the focus returns.
        engine->SetFocused(false);
        EXPECT_FALSE(time->dateReceived);

        world.http.Answer("time.test", answer);
        engine->SetFocused(true);
        // The last answer never comes, so there the wait can end only through a time limit, which
        // has to fall within 5.1 seconds.
        EXPECT_TRUE(RunUntil([&] { return time->dateReceived; }, 5.1)) << answer.text;
        EXPECT_NEAR(SecondsFrom(world.clock.UtcNow()), 0, 0.05) << answer.text;
    }
}

TEST_F(WorldTime, WithoutANetworkNothingIsAskedOrAnnounced) {
    world.device.networkReachable = false;
    const Ref<ServerTime> time = Start();
    // Longer than the wait for an answer that never comes, so a late fallback would show up as an
    // announcement.
    RunSeconds(6);

    EXPECT_TRUE(time->noConnection);
    EXPECT_FALSE(time->dateReceived);
    EXPECT_EQ(announcements, 0);
    EXPECT_TRUE(world.http.queries.empty());
    EXPECT_NEAR(SecondsFrom(world.clock.UtcNow()), 0, 0.05);
}

}  // namespace
}  // namespace qb
