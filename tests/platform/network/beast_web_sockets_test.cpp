/*
 * Runs the WebSocket client against small servers on the loopback interface whose handlers speak
 * the protocol by hand. Client records each callback as a line of text, so a test compares a whole
 * conversation with one list. Callbacks arrive while the sockets are polled, which RunUntil does
 * until the socket reaches a state. Failures are expected to take the same path as a normal end,
 * with a close as the last event. The last test covers URL parsing alone.
 */
#include "platform/network/beast_web_sockets.h"

#include "platform/network/loopback_server.h"
#include "platform/network/web_socket_url.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <atomic>

namespace qb::platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The server's side of RFC 6455, for messages below 126 bytes.
enum Opcode : char { kText = '\x81', kBinary = '\x82', kClose = '\x88' };

// A server's frames carry no mask, so the payload follows the length byte directly.
std::string Frame(Opcode opcode, const std::string& payload) {
    return std::string{opcode, static_cast<char>(payload.size())} + payload;
}

std::string ReadMessage(ServedClient& client, Opcode expected) {
    const std::string head = client.Read(2);
    EXPECT_EQ(head[0], expected);
    const std::string mask = client.Read(4);
    // The top bit of the second byte flags the mask and the low seven hold the length: 0x83
    // announces three bytes.
    std::string payload = client.Read(head[1] & 0x7f);
    // A client masks its payload by XOR with four repeating bytes; the same operation undoes it.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= mask[i % 4];
    return payload;
}

void AcceptUpgrade(ServedClient& client) {
    const std::string header = client.ReadHeader();
    const std::string field = "Sec-WebSocket-Key: ";
    // The key is 24 characters, the base64 form of 16 bytes. The protocol's fixed GUID is
    // appended, and the hash of both proves that the server understood the request.
    const std::string key =
        header.substr(header.find(field) + field.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    uint8_t digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const uint8_t*>(key.data()), key.size(), digest);
    // The 20-byte digest becomes 28 characters and a closing zero, which lets it be appended as a
    // C string.
    char accept[32];
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(accept), digest, sizeof digest);
    client.Write("HTTP/1.1 101 X\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: "s +
                 accept + "\r\n\r\n");
}

void EchoTwiceAndClose(ServedClient& client) {
    AcceptUpgrade(client);
    for (int i = 0; i < 2; ++i) client.Write(Frame(kBinary, ReadMessage(client, kBinary)));
    // Both frames go out in one write, so the client has to split them. The close payload starts
    // with its status, high byte first: 0x03E9 is 1001. The literal is in two parts because the b
    // of "bye" would otherwise be read as a hex digit.
    client.Write(Frame(kText, "words") + Frame(kClose,
                                               "\x03\xe9"
                                               "bye"));
    // Waits for the client's answer, so the connection is not dropped in the middle of the closing
    // handshake.
    ReadMessage(client, kClose);
}

// Sends two messages when the connection opens, and writes down all that happens.
struct Client {
    explicit Client(std::string url, std::filesystem::path trusted = {}) : sockets(std::move(trusted)) {
        socket = sockets.Connect(std::move(url), Handlers());
        // A message sent before the connection opens is discarded: the servers below receive "one"
        // first.
        socket->Send("too early");
        // Neither Connect nor Send may call a handler itself; events wait for a poll.
        EXPECT_TRUE(events.empty());
    }

    WebSocketHandlers Handlers() {
        return {
            [this] {
                events.push_back("open");
                socket->Send("one");
                socket->Send("two");
            },
            [this](std::string_view bytes, bool isBinary) {
                events.push_back(fmt::format("{} {}", isBinary ? "binary" : "text", bytes));
                // Destroys the socket while its own message handler is still running.
                if (bytes == "drop me") socket.reset();
            },
            [this](int status, std::string_view why) {
                events.push_back(fmt::format("close {} {}", status, why));
            },
            [this](std::string_view message) { events.push_back(fmt::format("error {}", message)); },
        };
    }

    // Needs a live socket, so it cannot be used once a handler has reset it. The events are
    // returned by value because the Client is often a temporary.
    std::vector<std::string> RunUntil(WebSocketState state = WebSocketState::Closed) {
        EXPECT_TRUE(PollUntil(sockets, [&] { return socket->State() == state; }));
        return events;
    }

    // Declared before the socket, so it is destroyed after it.
    BeastWebSockets sockets;
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> events;
};

const auto kWholeTalk = ElementsAre("open", "binary one", "binary two", "text words", "close 1001 bye");

TEST(BeastWebSocketsTest, ExchangesMessagesInOrderAndReportsTheClose) {
    const LoopbackServer server(EchoTwiceAndClose);
    EXPECT_THAT(Client(server.Url("ws", "/gate")).RunUntil(), kWholeTalk);
}

TEST(BeastWebSocketsTest, AcceptsOnlyATrustedCertificateForTheRightHost) {
    const TestCertificate right("localhost");
    const TestCertificate otherHost("elsewhere.test");
    const auto talk = [](const TestCertificate& served, const std::filesystem::path& trusted) {
        const LoopbackServer server(EchoTwiceAndClose, &served);
        return Client(server.Url("wss"), trusted).RunUntil();
    };
    // Status 1006 stands for a connection that ended without a close frame. It comes with no
    // reason, hence the trailing space.
    const auto refused = ElementsAre(HasSubstr("certificate verify failed"), "close 1006 ");
    EXPECT_THAT(talk(right, right.file), kWholeTalk);
    EXPECT_THAT(talk(right, {}), refused);
    // This certificate is trusted, but it names another host.
    EXPECT_THAT(talk(otherHost, otherHost.file), refused);
}

TEST(BeastWebSocketsTest, AFailureIsAnErrorAndThenAClose) {
    const auto neverOpened = ElementsAre(StartsWith("error"), "close 1006 ");
    // The server is gone by the end of this statement, so its port no longer answers.
    const std::string deadPort = LoopbackServer([](ServedClient&) {}).Url("ws");
    EXPECT_THAT(Client(deadPort).RunUntil(), neverOpened);
    EXPECT_THAT(Client("ws://:0").RunUntil(), neverOpened);

    // Its handler returns right after the upgrade, which ends the connection without a close
    // frame.
    const LoopbackServer vanishing(AcceptUpgrade);
    EXPECT_THAT(Client(vanishing.Url("ws")).RunUntil(),
                ElementsAre("open", StartsWith("error"), "close 1006 "));

    const LoopbackServer oversized([](ServedClient& client) {
        AcceptUpgrade(client);
        // Takes the two messages the client sends on opening, so that the next one read is its
        // close.
        for (int i = 0; i < 2; ++i) ReadMessage(client, kBinary);
        // A length of 127 means that eight bytes of length follow. No payload is sent, so the
        // client must refuse on the announcement alone. The s suffix keeps the zero bytes in the
        // string.
        client.Write("\x82\x7f\0\0\0\0\0\x40\0\x01"s);  // announces 4 MiB and one byte
        ReadMessage(client, kClose);
    });
    EXPECT_THAT(Client(oversized.Url("ws")).RunUntil(),
                ElementsAre("open", HasSubstr("limit"), "close 1006 "));
}

TEST(BeastWebSocketsTest, AbortRaisesOnlyAClose) {
    const LoopbackServer server([](ServedClient& client) {
        AcceptUpgrade(client);
        // The server never ends the talk itself, so the close can only come from the abort.
        client.WaitUntilGone();
    });
    Client client(server.Url("ws"));
    client.RunUntil(WebSocketState::Open);
    client.socket->Abort();
    EXPECT_THAT(client.RunUntil(), ElementsAre("open", "close 1006 "));
}

TEST(BeastWebSocketsTest, ASocketDroppedByItsOwnHandlerDisconnectsAndRaisesNothingMore) {
    // Set on the server's thread and read on the test's. It is declared before the server, so it
    // outlives it.
    std::atomic<bool> gone = false;
    const LoopbackServer server([&](ServedClient& client) {
        AcceptUpgrade(client);
        // One write carries both frames, so the second may already have arrived when the first
        // one's handler drops the socket.
        client.Write(Frame(kBinary, "drop me") + Frame(kBinary, "unheard"));
        client.WaitUntilGone();
        gone = true;
    });
    Client client(server.Url("ws"));
    // Polls the sockets directly, because the client's socket is null by now.
    ASSERT_TRUE(PollUntil(client.sockets, [&] { return gone.load(); }));
    // One more poll gives a late event the chance to show up.
    client.sockets.Poll();
    EXPECT_THAT(client.events, ElementsAre("open", "binary drop me"));
}

TEST(WebSocketUrlTest, SplitsGoodUrlsAndRefusesTheRest) {
    // A missing port becomes 443 or 80 by scheme, and a missing path becomes a slash, even before
    // a query. Brackets around an IPv6 host are removed. Refused are other schemes, ports above
    // 65535, user names before the host, and line breaks, which would add a header to the request.
    const std::pair<std::string, std::string> cases[] = {
        {"wss://play.test/gate", "play.test 443 /gate"},
        {"ws://10.0.0.1:9001", "10.0.0.1 9001 /"},
        {"ws://[::1]:81?a=b:c", "::1 81 /?a=b:c"},
        {"ws://[::1]", "::1 80 /"},
        {"http://play.test", "refused"},
        {"ws://play.test:70000", "refused"},
        {"ws://good.test@evil.test", "refused"},
        {"ws://play.test/\r\nCookie:x", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        const auto url = WebSocketUrl::Parse(text);
        EXPECT_EQ(url ? fmt::format("{} {} {}", url->host, url->port, url->target) : "refused", expected)
            << text;
    }
}

}  // namespace
}  // namespace qb::platform
