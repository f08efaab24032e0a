#include "service/local_service.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qb::service {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;

// A bare TCP connection, so that a test can say what no well-behaved client would.
class Line {
public:
    explicit Line(const Endpoint& service) {
        const timeval patience{.tv_sec = 20};
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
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

    void Upgrade() {
        Write(
            "GET / HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        EXPECT_THAT(ReadUntil("\r\n\r\n"), HasSubstr("101"));
    }

    // A short binary message, masked with zeros.
    void WriteMessage(const std::string& bytes) {
        Write("\x82"s + static_cast<char>(0x80 | bytes.size()) + std::string(4, '\0') + bytes);
    }

private:
    int handle = socket(AF_INET, SOCK_STREAM, 0);
};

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
    EXPECT_THROW(LocalService({.port = service.Address().port}), std::exception);
}

TEST(LocalService, OutlivesAbusiveClients) {
    const LocalService service;
    const Line silent(service.Address());
    Line garbage(service.Address());
    garbage.Write("\x16\x03\x01 not http at all\r\n\r\n");
    EXPECT_EQ(garbage.ReadUntil(), "");

    Line client(service.Address());
    client.Upgrade();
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

}  // namespace
}  // namespace qb::service
