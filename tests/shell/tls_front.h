#pragma once

#include "platform/network/loopback_server.h"
#include "shell/loopback_listener.h"

namespace qb {

// Ends TLS on a loopback port and passes the bytes on to another, as a reverse proxy would.
class TlsFront {
public:
    TlsFront(const platform::TestCertificate& certificate, int servicePort);

    int Port() const { return listener.Port(); }

private:
    void Relay(int client) const;

    SSL_CTX* context;
    int servicePort;
    LoopbackListener listener;  // last, so that its relays end before the rest goes
};

}  // namespace qb
