/*
 * Accepts TLS from a client, opens a plain connection to the service and copies bytes both ways
 * until one side ends or the listener stops.
 */
#include "shell/tls_front.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qb {
namespace {

// Bounds how long a quiet relay takes to notice that the listener is stopping.
constexpr int kPollMs = 20;

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

// The context is borrowed, so the certificate must outlive this object. Port 0 lets the system
// choose a free port, which Port then reports.
TlsFront::TlsFront(const platform::TestCertificate& certificate, int servicePort)
    : context(certificate.serverContext.get()),
      servicePort(servicePort),
      listener(0, [this](int client) { Relay(client); }) {}

void TlsFront::Relay(int client) const {
    // SSL_set_fd does not hand over the socket, so freeing this leaves it open and the close at
    // the end is still needed.
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context), SSL_free);
    SSL_set_fd(tls.get(), client);
    const int service = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(servicePort);
    // A failed handshake skips the connect, and the loop is never entered.
    bool isOpen = SSL_accept(tls.get()) == 1 &&
                  connect(service, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;

    // A whole TLS record fits, so nothing is left inside OpenSSL where `poll` would not see it.
    char bytes[SSL3_RT_MAX_PLAIN_LENGTH];
    while (isOpen && !listener.Stopping()) {
        pollfd ends[] = {{client, POLLIN}, {service, POLLIN}};
        poll(ends, std::size(ends), kPollMs);
        if (ends[0].revents) {
            const int count = SSL_read(tls.get(), bytes, sizeof bytes);
            isOpen = count > 0 && write(service, bytes, count) == count;
        } else if (ends[1].revents) {
            const auto count = static_cast<int>(read(service, bytes, sizeof bytes));
            isOpen = count > 0 && SSL_write(tls.get(), bytes, count) == count;
        }
    }
    close(service);
    close(client);
}

}  // namespace qb
