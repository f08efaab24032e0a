#pragma once

#include "support/temp_folder.h"

#include <openssl/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace qb::platform {

// A self-signed certificate for one host name. A client trusts it by taking `file` as its extra CA file.
struct TestCertificate {
    explicit TestCertificate(const std::string& hostName);

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "certificate.pem";
    std::shared_ptr<SSL_CTX> serverContext;
};

// The server's end of one connection. Reads block, and throw when the client has gone.
class ServedClient {
public:
    explicit ServedClient(BIO* stream) : stream(stream) {}

    std::string Read(size_t count);
    std::string ReadHeader();
    void Write(std::string_view bytes);
    void WaitUntilGone();

private:
    BIO* stream;
};

// Serves the first connection to a loopback port on a thread of its own, over TLS if given a certificate.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(ServedClient&)> serve, const TestCertificate* tls = nullptr);
    ~LoopbackServer();

    std::string Url(std::string_view scheme, std::string_view path = "") const;

private:
    int listener;
    int port;
    std::thread thread;
};

// False if it takes so long that the test must be stuck.
template <class Client>
bool PollUntil(Client& client, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace qb::platform
