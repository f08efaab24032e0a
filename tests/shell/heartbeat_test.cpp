#include "shell/shell_test.h"

namespace qb {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

class Heartbeat : public ShellTest {
protected:
    int Beats() { return CountSent(MSGID::proto_heartbeat_req); }
    void Answer() { Reply(MSGID::proto_heartbeat_ack, message_proto_heartbeat_ack()); }

    // The seconds from now at which `count` rises.
    std::vector<double> TimesOf(const std::function<int()>& count, double seconds, bool answerBeats = false) {
        std::vector<double> times;
        const double start = Time::UnscaledNow();
        for (int seen = count(); Time::UnscaledNow() - start < seconds; RunFrames(1)) {
            if (count() > std::exchange(seen, count())) times.push_back(Time::UnscaledNow() - start);
            if (answerBeats && Main::Instance->HeartBeatAckTick > 0) Answer();
        }
        return times;
    }

    std::vector<double> ConnectTimes(double seconds) {
        return TimesOf([&] { return Connections(); }, seconds);
    }

    static auto Near(std::vector<double> times) { return Pointwise(DoubleNear(0.2), times); }
};

TEST_F(Heartbeat, AnAnsweredClientBeatsEveryThirtySeconds) {
    LaunchAndLogIn();
    EXPECT_TRUE(Sent<message_proto_heartbeat_req>(MSGID::proto_heartbeat_req).ack());
    EXPECT_THAT(TimesOf([&] { return Beats(); }, 100, true), Near({30, 60, 90}));
    EXPECT_EQ(Connections(), 2);
}

TEST_F(Heartbeat, SilenceLeadsToFourStepsAndThenToANewLogin) {
    LaunchAndLogIn();
    EXPECT_THAT(ConnectTimes(31), Near({15, 20, 25, 30}));
    EXPECT_TRUE(Peer().dropped);
    EXPECT_FALSE(ProtocolManager::Instance().canReconnect);
    EXPECT_THAT(ConnectTimes(35), Near({29.1}));
    EXPECT_EQ(Peer().url, "ws://10.0.0.5:9001");

    // No step may cut into the new login, however slow it is.
    LogInAtLoginGateway();
    LogInAtGameGateway();
    EXPECT_EQ(CountSent(MSGID::proto_query_userinfo_req), 0);
    EXPECT_TRUE(ProtocolManager::Instance().Connected());
    EXPECT_EQ(Lookups(), 2);
}

TEST_F(Heartbeat, AClosedLineIsReopenedAtOnceAndAGoodReconnectStays) {
    LaunchAndLogIn();
    RunSeconds(2);
    for (int outage = 0; outage < 6; ++outage) {
        Peer().Close();
        RunFrames(1);
        EXPECT_EQ(Connections(), 3 + outage);
        EXPECT_EQ(Peer().url, "ws://10.0.0.6:9002");
        LogInAtGameGateway();
        EXPECT_EQ(CountSent(MSGID::proto_query_userinfo_req), 0);
        EXPECT_EQ(Sent<message_proto_login_main_req>(MSGID::proto_login_main_req).uid(), kUid);
        EXPECT_THAT(TimesOf([&] { return Connections(); }, 40, true), testing::IsEmpty());
    }
}

TEST_F(Heartbeat, AMissedReplyDuringTheLoginGivesUpAtOnce) {
    Launch();
    AcceptNextConnection();
    EXPECT_EQ(Beats(), 1);
    EXPECT_THAT(TimesOf([&] { return Peer().dropped; }, 20), Near({15}));
    EXPECT_THAT(ConnectTimes(30), Near({25}));
}

TEST_F(Heartbeat, APauseFreezesTheMachineAndAResumeStartsItAfresh) {
    LaunchAndLogIn();
    EXPECT_THAT(ConnectTimes(21), Near({15, 20}));
    AcceptNextConnection();

    engine->SetPaused(true);
    RunSeconds(100);
    EXPECT_EQ(Connections(), 4);
    EXPECT_EQ(Beats(), 0);

    engine->SetPaused(false);
    RunFrames(1);
    EXPECT_EQ(Beats(), 1);
    EXPECT_THAT(ConnectTimes(31), Near({15, 20, 25, 30}));
}

TEST_F(Heartbeat, NoDeadlinePassesWhileGameTimeStands) {
    LaunchAndLogIn();
    const int beats = Beats();
    Time::SetScale(0);
    EXPECT_THAT(ConnectTimes(100), testing::IsEmpty());
    EXPECT_EQ(Beats(), beats);
    Time::SetScale(1);
    EXPECT_THAT(ConnectTimes(16), Near({15}));
}

}  // namespace
}  // namespace qb
