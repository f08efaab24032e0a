/*
 * Measures when the shell beats, drops a line or opens a new one, by running it frame by frame and
 * noting the moments at which a counter rises. The measuring loop also plays the gateway: it
 * accepts new connections and answers beats if it is told to, and otherwise stays silent. Expected
 * times count from the start of the measurement, not from the login, so a test that measures twice
 * has to subtract the time already spent.
 */
#include "shell/shell_test.h"

namespace qb {
namespace {

using testing::DoubleNear;
using testing::IsEmpty;
using testing::Pointwise;

// The default is a silent gateway: new connections stay unaccepted and beats unanswered.
struct Gateway {
    bool acceptsConnections = false;
    bool answersBeats = false;
};

class Heartbeat : public ShellTest {
protected:
    int Beats() { return CountSent(MSGID::proto_heartbeat_req); }
    void Answer() { Reply(MSGID::proto_heartbeat_ack, message_proto_heartbeat_ack()); }

    // The seconds from now at which `count` rises, while the gateway behaves as told.
    std::vector<double> TimesOf(const std::function<int()>& count, double seconds, Gateway gateway = {}) {
        std::vector<double> times;
        const double start = Time::UnscaledNow();
        // A positive tick is taken as a beat still waiting for its reply. With one beat sent and
        // the tick running, `answered` starts at 0, so the first pass replies to it.
        int answered = Beats() - (Main::Instance->HeartBeatAckTick > 0 ? 1 : 0);
        for (int seen = count(); Time::UnscaledNow() - start < seconds; RunFrames(1)) {
            // A fall of the counter lowers `seen` without noting a time, which matters because
            // beats are counted afresh on a new connection. Two rises within one frame give a
            // single time.
            if (count() > std::exchange(seen, count())) times.push_back(Time::UnscaledNow() - start);
            if (gateway.acceptsConnections && Connections() > accepted) {
                accepted = Connections();
                // With the old value kept, `Beats()` would have to climb past it before the new
                // line got its first reply.
                answered = 0;
                Peer().Accept();
            }
            if (gateway.answersBeats && Beats() > answered) {
                answered = Beats();
                Answer();
            }
        }
        return times;
    }

    std::vector<double> ConnectTimes(double seconds, Gateway gateway = {}) {
        // Marks the connections that exist already, so that the loop accepts the ones opened from
        // here on and not the current one again.
        accepted = Connections();
        return TimesOf([&] { return Connections(); }, seconds, gateway);
    }

    // Each step may start a frame late.
    auto Near(std::vector<double> times) const {
        // Pointwise also compares the lengths, so an extra or a missing event fails the test.
        // Frames of 1/60 s allow 0.15 s of difference, frames of 1/7 s about 0.53 s.
        return Pointwise(DoubleNear(3 * frameSeconds + 0.1), times);
    }

    int accepted = 0;
};

TEST_F(Heartbeat, AnAnsweredClientBeatsEveryThirtySeconds) {
    LaunchAndLogIn();
    EXPECT_TRUE(Sent<message_proto_heartbeat_req>(MSGID::proto_heartbeat_req).ack());
    EXPECT_THAT(TimesOf([&] { return Beats(); }, 100, {.answersBeats = true}), Near({30, 60, 90}));
    EXPECT_EQ(Connections(), 2);
}

// The fourth step keeps its place even where the heartbeat due at the same moment could slip in before it.
TEST_F(Heartbeat, SilenceLeadsToFourStepsAndThenToANewLogin) {
    for (const double frame : {1.0 / 60, 1.0 / 7}) {
        SCOPED_TRACE(frame);
        frameSeconds = frame;
        LaunchAndLogIn();
        const int before = Lookups();
        // The first step comes 15 s after the unanswered beat and the others 5 s apart. Accepting
        // the new lines does not help, since no beat is answered on them.
        EXPECT_THAT(ConnectTimes(31, {.acceptsConnections = true}), Near({15, 20, 25, 30}));
        EXPECT_TRUE(Peer().dropped);
        EXPECT_FALSE(ProtocolManager::Instance().canReconnect);
        EXPECT_EQ(Main::Instance->ReconnectTime, 0);

        // No step, no lookup, until the give-up's wait is over.
        EXPECT_THAT(ConnectTimes(35), Near({29}));
        EXPECT_EQ(Peer().url, "ws://10.0.0.5:9001");
        EXPECT_EQ(Lookups() - before, 1);
    }
}

TEST_F(Heartbeat, AfterAGiveUpASlowLoginIsNotCut) {
    LaunchAndLogIn();
    ConnectTimes(31);
    ASSERT_TRUE(Peer().dropped);
    ASSERT_TRUE(RunUntil([&] { return Lookups() == 2; }, 31));

    // Every answer, heartbeats included, takes ten seconds.
    int answered = 0;
    // Runs ten seconds, replies to a beat that came meanwhile and repeats until a round brings no
    // new beat; then it gives the answer that the login waits for.
    const auto slowly = [&](const std::function<void()>& answer) {
        for (RunSeconds(10); Beats() > answered; RunSeconds(10)) {
            answered = Beats();
            Answer();
        }
        answer();
    };
    const auto accept = [&] {
        AcceptNextConnection();
        // The new connection starts its own count of beats.
        answered = 0;
    };
    message_proto_register_ack registered;
    registered.set_account(kAccount);
    slowly(accept);
    slowly([&] { Reply(MSGID::proto_register_ack, registered); });
    slowly([&] { Reply(MSGID::proto_login_ack, LoginReply()); });
    slowly(accept);
    slowly([&] { Reply(MSGID::proto_register_ack, message_proto_register_ack()); });
    message_proto_login_main_ack player;
    player.set_uid(kUid);
    slowly([&] { Reply(MSGID::proto_login_main_ack, player); });
    slowly([&] { Reply(MSGID::proto_user_data_ack, message_proto_user_data_ack()); });
    // Two connections for the first login, four for the steps and two for the second login. One
    // more would mean that a slow answer was taken for a dead line.
    EXPECT_EQ(Connections(), 2 + 4 + 2);
    EXPECT_EQ(CountSent(MSGID::proto_query_userinfo_req), 0);
    EXPECT_TRUE(ProtocolManager::Instance().Connected());
    EXPECT_THAT(ConnectTimes(100, {.answersBeats = true}), IsEmpty());
    EXPECT_EQ(Lookups(), 2);
}

TEST_F(Heartbeat, AClosedLineIsReopenedAtOnceAndAGoodReconnectStays) {
    LaunchAndLogIn();
    RunSeconds(2);
    for (int outage = 0; outage < 6; ++outage) {
        Peer().Close();
        RunFrames(1);
        // The login used two connections, so the first outage (0) opens the third. Six outages are
        // more than the four steps that lead to a give-up, so the completed logins must clear the
        // count.
        EXPECT_EQ(Connections(), 3 + outage);
        EXPECT_EQ(Peer().url, "ws://10.0.0.6:9002");
        LogInAtGameGateway();
        EXPECT_EQ(CountSent(MSGID::proto_query_userinfo_req), 0);
        EXPECT_EQ(Sent<message_proto_login_main_req>(MSGID::proto_login_main_req).uid(), kUid);
        EXPECT_THAT(ConnectTimes(40, {.answersBeats = true}), IsEmpty());
    }
}

// Only the records or a give-up end a count of steps; a reconnect that answers heartbeats does not.
TEST_F(Heartbeat, StepsOfSeparateOutagesAddUp) {
    LaunchAndLogIn();
    RunSeconds(2);
    for (int outage = 1; outage <= 4; ++outage) {
        SCOPED_TRACE(outage);
        Peer().Close();
        // The first three outages cost one step each, taken at once. The fourth uses up the last
        // step, so a give-up follows and a new login connects 30 s later.
        EXPECT_THAT(ConnectTimes(60, {.acceptsConnections = true, .answersBeats = true}),
                    Near(outage < 4 ? std::vector<double>{0} : std::vector<double>{0, 30}));
        EXPECT_EQ(Main::Instance->ReconnectTime, outage < 4 ? outage : 0);
    }
    EXPECT_EQ(Lookups(), 2);
    TakeErrors();
}

TEST_F(Heartbeat, AMissedReplyDuringTheLoginGivesUpAtOnce) {
    Launch();
    AcceptNextConnection();
    EXPECT_EQ(Beats(), 1);
    EXPECT_THAT(TimesOf([&] { return Peer().dropped; }, 20), Near({15}));
    // The line was dropped at 15 s and the measurement above ran to 20 s, so the login due at 45 s
    // comes 25 s into this one.
    EXPECT_THAT(ConnectTimes(30), Near({25}));
}

TEST_F(Heartbeat, APauseFreezesTheMachineAndAResumeStartsItAfresh) {
    LaunchAndLogIn();
    EXPECT_THAT(ConnectTimes(21), Near({15, 20}));
    AcceptNextConnection();
    EXPECT_EQ(Main::Instance->ReconnectTime, 2);

    engine->SetPaused(true);
    RunSeconds(100);
    // Two connections from the login and two from the steps at 15 s and 20 s; the pause adds none.
    EXPECT_EQ(Connections(), 4);
    EXPECT_EQ(Beats(), 0);

    engine->SetPaused(false);
    RunFrames(1);
    EXPECT_EQ(Beats(), 1);
    EXPECT_EQ(Main::Instance->ReconnectTime, 0);
    // Had the two earlier steps still counted, the give-up would come after two more instead of
    // four.
    EXPECT_THAT(ConnectTimes(31), Near({15, 20, 25, 30}));
}

TEST_F(Heartbeat, NoDeadlinePassesWhileGameTimeStands) {
    LaunchAndLogIn();
    const int beats = Beats();
    Time::SetScale(0);
    // The measurement runs on unscaled time, so the 100 s do pass although game time stands.
    EXPECT_THAT(ConnectTimes(100), IsEmpty());
    EXPECT_EQ(Beats(), beats);
    Time::SetScale(1);
    // The full 15 s are still to come, which shows that none of the stopped time was counted.
    EXPECT_THAT(ConnectTimes(16), Near({15}));
}

}  // namespace
}  // namespace qb
