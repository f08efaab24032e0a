/*
 * One thread accepts connections and starts a further thread for each, which runs the relay with
 * the client's descriptor. The descriptor is not closed here; that is left to the relay.
 */
#include "shell/loopback_listener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

namespace qb {

LoopbackListener::LoopbackListener(int port, std::function<void(int client)> relay)
    : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // A peer that goes away while a relay writes must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    const int reuse = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // With port 0 the system picks a free one, and `getsockname` writes it back into `address`.
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) ||
        getsockname(listener, generic, &size)) {
        close(listener);
        throw std::runtime_error("Cannot listen on loopback at port " + std::to_string(port));
    }
    this->port = ntohs(address.sin_port);
    acceptor = std::jthread([this, relay = std::move(relay)] {
        // Lives on the accepting thread, whose end therefore joins every relay.
        std::vector<std::jthread> relays;
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0;) {
            relays.emplace_back(relay, client);
        }
    });
}

LoopbackListener::~LoopbackListener() {
    stopping = true;
    // Makes the blocked `accept` fail and so ends its loop. The descriptor is closed after the
    // join, when no thread uses it any more.
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    close(listener);
}

}  // namespace qb
