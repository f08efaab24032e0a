/*
 * Sends real requests through the HTTP client to a server thread in the same process and checks
 * how each one ends. `Fetch` polls the client until the request is done, while a callback plays
 * the server's part on the other thread. A server takes a single connection, so a request that
 * should be answered gets a server of its own.
 */
#include "platform/network/curl_http.h"

#include "platform/network/loopback_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>

namespace qb::platform {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::string Reply(int status, std::string_view body) {
    return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

auto Answering(std::string reply) {
    return [reply](ServedClient& client) {
        client.ReadHeader();
        client.Write(reply);
    };
}

HttpResponse Fetch(const HttpQuery& query, const std::filesystem::path& extraCaFile = {}) {
    CurlHttp http(extraCaFile);
    const HttpRequest request = http.Send(query);
    EXPECT_TRUE(PollUntil(http, [&] { return request.IsDone(); }));
    return request.Response();
}

TEST(CurlHttpTest, TellsTheKindsOfOutcomeApart) {
    // The header of the third reply is 37 bytes long, so a cut at 40 leaves "cut" of the nine
    // bytes promised. The fourth body is 5 << 20 = 5,242,880 bytes, which the client must refuse
    // without handing over any of it.
    const std::tuple<std::string, HttpResult, std::string> cases[] = {
        {Reply(200, "ip=1&port=2"), HttpResult::Success, "ip=1&port=2"},
        {Reply(503, "later"), HttpResult::ProtocolError, "later"},
        {Reply(200, "cut short").substr(0, 40), HttpResult::ConnectionError, ""},
        {Reply(200, std::string(5 << 20, 'x')), HttpResult::DataProcessingError, ""},
        {"HTTP/1.1 302 X\r\nLocation: file:///etc/passwd\r\n\r\n", HttpResult::ConnectionError, ""},
    };
    for (const auto& [reply, result, text] : cases) {
        // Shortened, or a failure would print the whole body of the fourth reply.
        SCOPED_TRACE(reply.substr(0, 40));
        const LoopbackServer server(Answering(reply));
        const HttpResponse response = Fetch({server.Url("http")});
        EXPECT_EQ(response.result, result);
        EXPECT_EQ(response.text, text);
        EXPECT_EQ(response.error.empty(), result == HttpResult::Success);
    }
    EXPECT_EQ(Fetch({"file:///etc/passwd"}).result, HttpResult::ConnectionError);
}

TEST(CurlHttpTest, PostsAnEscapedForm) {
    // The space must become %20 and not a plus. The server echoes the 17 bytes it reads, so the
    // response shows what was posted.
    const std::string body = "a=1%262&b%20c=%3D";
    const LoopbackServer server([&](ServedClient& client) {
        EXPECT_THAT(client.ReadHeader(), StartsWith("POST /form "));
        client.Write(Reply(200, client.Read(body.size())));
    });
    EXPECT_EQ(Fetch({server.Url("http", "/form"), HttpForm{{"a", "1&2"}, {"b c", "="}}}).text, body);
}

TEST(CurlHttpTest, ASilentServerTimesOut) {
    const LoopbackServer server(&ServedClient::WaitUntilGone);
    EXPECT_EQ(Fetch({.url = server.Url("http"), .timeoutSeconds = 0.05f}).result,
              HttpResult::ConnectionError);
}

TEST(CurlHttpTest, AbortingEndsTheRequestAndItsConnection) {
    // Set on the server's thread and read on this one. Declared before the server, whose
    // destructor joins that thread, so they outlive its last write.
    std::atomic<bool> asked = false;
    std::atomic<bool> gone = false;
    const LoopbackServer server([&](ServedClient& client) {
        client.ReadHeader();
        asked = true;
        client.WaitUntilGone();
        gone = true;
    });
    CurlHttp http;
    HttpRequest request = http.Get(server.Url("http"));
    // Once the server has read the header, the abort is sure to meet a request that is under way.
    ASSERT_TRUE(PollUntil(http, [&] { return asked.load(); }));
    EXPECT_FALSE(request.IsDone());

    request.Abort();
    EXPECT_EQ(request.Response().result, HttpResult::ConnectionError);
    EXPECT_TRUE(PollUntil(http, [&] { return gone.load(); }));
}

TEST(CurlHttpTest, AcceptsOnlyATrustedCertificateForTheRightHost) {
    const TestCertificate right("localhost");
    const TestCertificate otherHost("elsewhere.test");
    const auto fetch = [](const TestCertificate& served, const std::filesystem::path& trusted) {
        const LoopbackServer server(Answering(Reply(200, "hello")), &served);
        return Fetch({server.Url("https")}, trusted);
    };
    EXPECT_EQ(fetch(right, right.file).text, "hello");
    // An empty path adds no CA, so the certificate that just passed now fails. The next one is
    // trusted but names another host than the localhost of the URL.
    EXPECT_THAT(fetch(right, {}).error, HasSubstr("certificate"));
    EXPECT_THAT(fetch(otherHost, otherHost.file).error, HasSubstr("host name"));
}

TEST(CurlHttpTest, ASecureRequestIsNotRedirectedIntoTheClear) {
    const TestCertificate certificate("localhost");
    // Would answer a followed redirect with a success, so an error shows that the client stopped
    // before it.
    const LoopbackServer plain(Answering(Reply(200, "exposed")));
    const LoopbackServer secure(Answering("HTTP/1.1 302 X\r\nLocation: " + plain.Url("http") + "\r\n\r\n"),
                                &certificate);
    EXPECT_EQ(Fetch({secure.Url("https")}, certificate.file).result, HttpResult::ConnectionError);
}

}  // namespace
}  // namespace qb::platform
