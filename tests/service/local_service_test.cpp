#include "service/local_service.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "protoclient.pb.h"
#include "protocol/frame.h"
#include "support/locked_lines.h"

namespace qb::service {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;

// A bare TCP connection, so that a test can say what no well-behaved client would.
class Line {
public:
    // From `source`, any address of the loopback network.
    // A line that reads slowly takes little in at a time, so that what it leaves unread stays with the
    // service.
    explicit Line(const Endpoint& service, const char* source = "127.0.0.1", bool readsSlowly = false) {
        const timeval patience{.tv_sec = 20};
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const int smallBuffer = 4096;
        if (readsSlowly) setsockopt(handle, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof smallBuffer);
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source, &from.sin_addr);
        EXPECT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(service.port)};
        inet_pton(AF_INET, service.host.c_str(), &address.sin_addr);
        EXPECT_EQ(connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~Line() { close(handle); }

    void Write(const std::string& bytes) { send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Up to and including `ending`, or up to the end of the connection.
    std::string ReadUntil(const std::string& ending = "never") {
        std::string bytes;
        for (char byte = 0; !bytes.ends_with(ending) && recv(handle, &byte, 1, 0) == 1;) bytes += byte;
        return bytes;
    }

    // The status line of the reply.
    std::string Upgrade(const std::string& path = "/", const std::string& headers = "") {
        Write("GET " + path +
              " HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
              "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n" +
              headers + "\r\n");
        const std::string reply = ReadUntil("\r\n\r\n");
        return reply.substr(0, reply.find("\r\n"));
    }

    // A binary message of any size, masked with zeros.
    void WriteMessage(const std::string& bytes) {
        std::string header = "\x82"s;
        // The shortest length that holds the size, as the protocol asks.
        const int lengthBytes = bytes.size() < 126 ? 0 : bytes.size() < 65536 ? 2 : 8;
        header += static_cast<char>(0x80 | (lengthBytes == 0 ? bytes.size() : lengthBytes == 2 ? 126 : 127));
        for (int shift = 8 * lengthBytes - 8; shift >= 0; shift -= 8)
            header += static_cast<char>(bytes.size() >> shift);
        Write(header + std::string(4, '\0') + bytes);
    }

    void WritePing() { Write("\x89\x80"s + std::string(4, '\0')); }

    // The body of the next binary message, whose reply id is `id`; empty at the end of the connection.
    template <class Reply>
    Reply Ask(MessageId id, const ProtoMessage& request) {
        WriteMessage(WriteFrame(id, request));
        return Await<Reply>(static_cast<MessageId>(id + 1));
    }

    // The body of the next binary message with the id `id`; empty at the end of the connection.
    template <class Reply>
    Reply Await(MessageId id) {
        Reply reply;
        for (std::string body;; body.clear()) {
            // A message may come in fragments, up to the one marked final.
            for (bool isFinal = false; !isFinal;) {
                const std::string header = ReadUntilCount(2);
                if (header.size() < 2) return reply;
                isFinal = header[0] & 0x80;
                std::size_t size = header[1] & 0x7F;
                if (size == 126) {
                    const std::string extended = ReadUntilCount(2);
                    size = static_cast<unsigned char>(extended[0]) << 8 |
                           static_cast<unsigned char>(extended[1]);
                }
                body += ReadUntilCount(size);
            }
            const auto frame = ReadFrame(body);
            if (frame && frame->id == id) {
                EXPECT_TRUE(ParseMessage(frame->body, reply));
                return reply;
            }
        }
    }

    // Goes through the login chain as a new guest, taking `pause` before each request, as a slow line would.
    void LogIn(std::chrono::milliseconds pause = {}) {
        message_proto_register_req registration;
        registration.set_check_code(kDefaultCheckCode);
        std::this_thread::sleep_for(pause);
        const std::string account =
            Ask<message_proto_register_ack>(MSGID::proto_register_req, registration).account();
        message_proto_login_req login;
        login.set_login_type(login_type_guest);
        login.set_account(account);
        std::this_thread::sleep_for(pause);
        ASSERT_EQ(Ask<message_proto_login_ack>(MSGID::proto_login_req, login).error_code(), error_success);
        registration.set_account(account);
        registration.set_main_type(1);
        registration.set_main_id(1);
        std::this_thread::sleep_for(pause);
        ASSERT_EQ(Ask<message_proto_register_ack>(MSGID::proto_register_req, registration).error_code(),
                  error_success);
        message_proto_login_main_req main;
        main.set_account(account);
        std::this_thread::sleep_for(pause);
        ASSERT_GT(Ask<message_proto_login_main_ack>(MSGID::proto_login_main_req, main).uid(), 0U);
    }

    // Whether the service closes the connection before `patience` runs out, while `meanwhile` runs every
    // tenth of a second. What arrives is read and dropped.
    bool IsClosedWithin(
        std::chrono::milliseconds patience, const std::function<void()>& meanwhile = [] {}) {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < end) {
            meanwhile();
            pollfd waiting{.fd = handle, .events = POLLIN};
            if (poll(&waiting, 1, 100) == 1) {
                char bytes[4096];
                if (recv(handle, bytes, sizeof bytes, 0) <= 0) return true;
            }
        }
        return false;
    }

private:
    std::string ReadUntilCount(std::size_t count) {
        std::string bytes;
        for (char byte = 0; bytes.size() < count && recv(handle, &byte, 1, 0) == 1;) bytes += byte;
        return bytes;
    }

    int handle = socket(AF_INET, SOCK_STREAM, 0);
};

// The lines that the service writes, which its own thread adds to.
class ServiceLog : public LockedLines {
public:
    std::function<void(std::string_view)> Writer() {
        return [this](std::string_view line) { Add(line); };
    }
};

// A report whose record holds `levels` levels, about 12 bytes each.
std::string ReportOfLevels(int levels) {
    message_proto_client_setting_rpt report;
    for (int level = 1; level <= levels; ++level) {
        level_info& entry = *report.mutable_set_data()->add_levels();
        entry.set_level(level);
        entry.set_star(3);
        entry.set_score(100'000 + level);
    }
    return WriteFrame(MSGID::proto_client_setting_rpt, report);
}

const std::string kHeartbeat = "\x19\x27\x08\x01";
const std::string kClosedAsTooBig = "\x88\x02\x03\xF1";

std::string Get(const LocalService& service, const std::string& path) {
    Line line(service.Address());
    line.Write("GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
    return line.ReadUntil();
}

TEST(LocalService, ServesItsPagesOnLoopback) {
    const TimePoint now = std::chrono::sys_days(std::chrono::May / 1 / 2024) + 17h + 3456us;
    const LocalService service({.calendar = [now] { return now; }});
    const std::string port = std::to_string(service.Address().port);

    EXPECT_THAT(Get(service, "/logingateservice"), EndsWith("ip=127.0.0.1&port=" + port));
    EXPECT_THAT(Get(service, kManifestPath), HasSubstr(R"("LoginAddress":"127.0.0.1","LoginPoint":)" + port));
    EXPECT_THAT(Get(service, kWorldTimePath), EndsWith(R"({"datetime":"2024-05-02T01:00:00.003456+08:00"})"));
    EXPECT_THAT(Get(service, "/../etc/passwd"), HasSubstr("404"));
    for (const char* gateway : {"/", "/logingate", "/gate"}) {
        EXPECT_THAT(Line(service.Address()).Upgrade(gateway), HasSubstr("101")) << gateway;
    }
    for (const char* elsewhere : {"/manager", "/gate/", "/x"}) {
        EXPECT_THAT(Line(service.Address()).Upgrade(elsewhere), HasSubstr("404")) << elsewhere;
    }
    EXPECT_THROW(LocalService({.port = service.Address().port}), std::exception);
}

TEST(LocalService, OutlivesAbusiveClients) {
    const LocalService service;
    const Line silent(service.Address());
    Line garbage(service.Address());
    garbage.Write("\x16\x03\x01 not http at all\r\n\r\n");
    EXPECT_EQ(garbage.ReadUntil(), "");

    Line client(service.Address());
    EXPECT_THAT(client.Upgrade(), HasSubstr("101"));
    for (const char* nonsense : {"", "\x19", "\xFF\xFF", "\x19\x27\x08"}) client.WriteMessage(nonsense);
    client.WriteMessage("\x19\x27\x08\x01");
    const std::string heartbeatReply = "\x1A\x27\x08\x01";
    EXPECT_THAT(client.ReadUntil(heartbeatReply), EndsWith(heartbeatReply));

    const std::string headerOfFiveMebibytes = "\x82\xFF\0\0\0\0\0\x50\0\0\0\0\0\0"s;
    const std::string closedAsTooBig = "\x88\x02\x03\xF1";
    client.Write(headerOfFiveMebibytes);
    EXPECT_THAT(client.ReadUntil(closedAsTooBig), EndsWith(closedAsTooBig));
    EXPECT_THAT(Get(service, "/manager"), HasSubstr("200"));
}

// Neither pings nor requests that are never answered keep a connection that has not logged in; a playing one
// is kept by its requests alone.
TEST(LocalService, ClosesConnectionsThatDoNotLogInOrFallSilent) {
    const LocalService service({.loginStepDeadline = 1s, .loginDeadline = 3s, .silenceDeadline = 400ms});
    constexpr auto kPatience = 20s;  // only against a hang: the deadlines are far shorter

    // A slow line makes each step of the login long, and the whole login longer than a step.
    std::jthread slowLogin([&] {
        Line player(service.Address());
        EXPECT_THAT(player.Upgrade(), HasSubstr("101"));
        player.LogIn(500ms);
        EXPECT_FALSE(player.IsClosedWithin(1500ms, [&] { player.WriteMessage("\x19\x27\x08\x01"); }));
    });

    // Login requests keep a connection for a step each, and for no longer than a whole login.
    std::jthread stepping([&] {
        Line peer(service.Address());
        EXPECT_THAT(peer.Upgrade(), HasSubstr("101"));
        message_proto_register_req registration;
        registration.set_check_code(kDefaultCheckCode);
        const auto registerAgain = [&, polls = 0]() mutable {
            if (polls++ % 5 == 0) peer.WriteMessage(WriteFrame(MSGID::proto_register_req, registration));
        };
        EXPECT_FALSE(peer.IsClosedWithin(2s, registerAgain));
        EXPECT_TRUE(peer.IsClosedWithin(kPatience, registerAgain));
    });

    Line silent(service.Address());
    EXPECT_TRUE(silent.IsClosedWithin(kPatience));

    Line pinging(service.Address());
    EXPECT_THAT(pinging.Upgrade(), HasSubstr("101"));
    EXPECT_TRUE(pinging.IsClosedWithin(kPatience, [&] { pinging.WritePing(); }));

    Line unread(service.Address());
    EXPECT_THAT(unread.Upgrade(), HasSubstr("101"));
    for (int beat = 0; beat < 100; ++beat) {
        unread.WriteMessage("\x19\x27\x08\x01");
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(unread.IsClosedWithin(kPatience));

    Line player(service.Address());
    EXPECT_THAT(player.Upgrade(), HasSubstr("101"));
    player.LogIn();
    EXPECT_FALSE(player.IsClosedWithin(1500ms, [&] { player.WriteMessage("\x19\x27\x08\x01"); }));
    EXPECT_TRUE(player.IsClosedWithin(kPatience, [&] { player.WritePing(); }));
}

TEST(LocalService, HearsNoLargeMessageBeforeLogin) {
    const LocalService service;
    const std::string headerOf20000Bytes = "\x82\xFE\x4E\x20\0\0\0\0"s;
    const std::string closedAsTooBig = "\x88\x02\x03\xF1";
    Line stranger(service.Address());
    EXPECT_THAT(stranger.Upgrade(), HasSubstr("101"));
    stranger.Write(headerOf20000Bytes);
    EXPECT_THAT(stranger.ReadUntil(closedAsTooBig), EndsWith(closedAsTooBig));

    Line player(service.Address());
    EXPECT_THAT(player.Upgrade(), HasSubstr("101"));
    player.LogIn();
    message_proto_client_setting_rpt report;
    report.mutable_set_data()->set_balance(3);
    for (int level = 1; level <= 2000; ++level) {
        level_info& entry = *report.mutable_set_data()->add_levels();
        entry.set_level(level);
        entry.set_star(3);
        entry.set_score(100'000 + level);
    }
    const std::string frame = WriteFrame(MSGID::proto_client_setting_rpt, report);
    ASSERT_GT(frame.size(), 20000U);
    ASSERT_LT(frame.size(), 65536U);
    player.Write("\x82\xFE"s + static_cast<char>(frame.size() >> 8) + static_cast<char>(frame.size() & 0xFF) +
                 std::string(4, '\0') + frame);
    const auto reply =
        player.Ask<message_proto_user_data_ack>(MSGID::proto_user_data_req, message_null_param());
    EXPECT_EQ(reply.set_data().levels_size(), 2000);
}

}  // namespace
}  // namespace qb::service

namespace qb::service {
namespace {

// Past its share a peer is refused at once, and logged; other addresses still get in, and a closed
// connection gives its slot back.
TEST(LocalService, OnePeerHoldsItsShareOfConnectionsAndNoMore) {
    ServiceLog log;
    const LocalService service({.connectionsPerAddress = 3, .log = log.Writer()});
    std::vector<std::unique_ptr<Line>> held;
    for (int line = 0; line < 3; ++line) {
        held.push_back(std::make_unique<Line>(service.Address()));
        EXPECT_THAT(held.back()->Upgrade(), HasSubstr("101"));
    }
    EXPECT_EQ(Line(service.Address()).Upgrade(), "");
    Line other(service.Address(), "127.0.0.2");
    EXPECT_THAT(other.Upgrade(), HasSubstr("101"));
    other.LogIn();

    held.pop_back();
    bool isBack = false;
    for (int attempt = 0; attempt < 100 && !isBack; ++attempt) {
        isBack = Line(service.Address()).Upgrade().find("101") != std::string::npos;
        if (!isBack) std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(isBack);
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("refused a connection from 127.0.0.1: it holds 3")));
}

// Behind a trusted front every player comes from the front's address; the address it appends counts instead,
// for connections and new guests alike. A peer that is not trusted is counted by its own, whatever it claims.
TEST(LocalService, BehindATrustedFrontTheForwardedAddressCounts) {
    const LocalService service(
        {.newGuestsPerAddress = 1, .connectionsPerAddress = 1, .trustedFronts = {"127.0.0.1"}});
    const auto from = [](const std::string& address) {
        return "X-Forwarded-For: 203.0.113.9, " + address + "\r\n";
    };
    Line first(service.Address());
    EXPECT_THAT(first.Upgrade("/", from("198.51.100.1")), HasSubstr("101"));
    first.LogIn();
    EXPECT_THAT(Line(service.Address()).Upgrade("/", from("198.51.100.1")), HasSubstr("503"));
    Line second(service.Address());
    EXPECT_THAT(second.Upgrade("/", from("198.51.100.2")), HasSubstr("101"));
    second.LogIn();

    Line stranger(service.Address(), "127.0.0.2");
    EXPECT_THAT(stranger.Upgrade("/", from("198.51.100.3")), HasSubstr("101"));
    EXPECT_EQ(Line(service.Address(), "127.0.0.2").Upgrade("/", from("198.51.100.4")), "");
}

// Replies that a client leaves unread are bounded by their bytes: a few large ones close it, long before
// their count would.
TEST(LocalService, ClosesAClientThatLeavesTooManyBytesUnread) {
    const LocalService service({.maxUnsentBytes = 256 << 10});
    Line player(service.Address(), "127.0.0.1", /*readsSlowly=*/true);
    EXPECT_THAT(player.Upgrade(), HasSubstr("101"));
    player.LogIn();
    const std::string report = ReportOfLevels(4000);
    ASSERT_GT(report.size(), 40'000U);
    player.WriteMessage(report);
    for (int ask = 0; ask < 40; ++ask) {
        player.WriteMessage(WriteFrame(MSGID::proto_user_data_req, message_null_param()));
    }
    EXPECT_TRUE(player.IsClosedWithin(20s));
}

// A playing client's record over the limit is read to its end and answered, and the client plays on; only a
// message over the protocol's own limit closes the connection.
TEST(LocalService, AnOversizeRecordGetsItsErrorReplyAndTheClientPlaysOn) {
    ServiceLog log;
    const LocalService service({.maxProgressBytes = 16 << 10, .log = log.Writer()});
    Line player(service.Address());
    EXPECT_THAT(player.Upgrade(), HasSubstr("101"));
    player.LogIn();
    player.WriteMessage(ReportOfLevels(3000));
    EXPECT_EQ(player.Await<message_proto_error_code_notify>(MSGID::proto_error_code_notify).error_code(),
              error_data_abnormal);
    player.WriteMessage(ReportOfLevels(100));
    EXPECT_EQ(player.Ask<message_proto_user_data_ack>(MSGID::proto_user_data_req, message_null_param())
                  .set_data()
                  .levels_size(),
              100);
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("bytes are too many")));

    player.Write("\x82\xFF\0\0\0\0\0\x50\0\0\0\0\0\0"s);
    EXPECT_THAT(player.ReadUntil(kClosedAsTooBig), EndsWith(kClosedAsTooBig));
}

}  // namespace
}  // namespace qb::service
