#include "shell/slow_front.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace qb {
namespace {

constexpr int kPollMs = 1;

sockaddr_in Address(unsigned host, int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {host}};
}

struct Held {
    double due;
    std::string bytes;
};

}  // namespace

SlowFront::SlowFront(const char* serviceHost, int servicePort, double delay)
    : servicePort(servicePort),
      delay(delay),
      serviceAddress(inet_addr(serviceHost)),
      listener(socket(AF_INET, SOCK_STREAM, 0)) {
    std::signal(SIGPIPE, SIG_IGN);
    const int reuse = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const sockaddr_in address = Address(htonl(INADDR_LOOPBACK), servicePort);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) ||
        listen(listener, SOMAXCONN)) {
        close(listener);
        throw std::runtime_error("Cannot listen on loopback at the service's port");
    }
    acceptor = std::jthread([this] {
        std::vector<std::jthread> relays;
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0;) {
            relays.emplace_back([this, client] { Relay(client); });
        }
    });
}

SlowFront::~SlowFront() {
    stopping = true;
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    close(listener);
}

void SlowFront::Relay(int client) {
    const int service = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Address(serviceAddress, servicePort);
    bool isOpen = connect(service, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    bool serviceEnded = false;

    std::deque<Held> held;
    char bytes[1 << 16];
    while (isOpen && !stopping) {
        pollfd ends[] = {{client, POLLIN}, {serviceEnded ? -1 : service, POLLIN}};
        poll(ends, std::size(ends), kPollMs);
        if (ends[0].revents | ends[1].revents) ++reads;
        if (ends[0].revents) {
            const auto count = read(client, bytes, sizeof bytes);
            isOpen = count > 0 && write(service, bytes, count) == count;
        }
        if (ends[1].revents) {
            const auto count = read(service, bytes, sizeof bytes);
            if (count <= 0) {
                serviceEnded = true;
            } else if (!silent) {
                held.push_back({now + delay, std::string(bytes, count)});
            }
        }
        while (isOpen && !held.empty() && held.front().due <= now) {
            const std::string& out = held.front().bytes;
            isOpen = write(client, out.data(), out.size()) == static_cast<ssize_t>(out.size());
            held.pop_front();
        }
        // The service's close reaches the client after what it sent before it.
        if (serviceEnded && held.empty()) isOpen = false;
    }
    close(service);
    close(client);
}

}  // namespace qb
