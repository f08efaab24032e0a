#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/network/loopback_server.h"

namespace qb {

// Ends TLS on a loopback port and passes the bytes on to another, as a reverse proxy would.
class TlsFront {
public:
    TlsFront(const platform::TestCertificate& certificate, int servicePort);
    ~TlsFront();

    int Port() const { return port; }

private:
    void Relay(int client) const;

    SSL_CTX* context;
    int servicePort;
    int listener;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::jthread acceptor;
};

}  // namespace qb
