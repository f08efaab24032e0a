/*
 * Relays each client connection to the service, passing the client's bytes on at once and queueing
 * the service's until the clock in now reaches their due time. The test moves that clock and may
 * set silent while a relay runs, which is why these are atomics.
 */
#include "shell/slow_front.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <string>

namespace qb {
namespace {

// A change of now does not wake poll, so the short timeout bounds how late a due reply is noticed.
constexpr int kPollMs = 1;

// The host is already in network byte order, as inet_addr returns it; the port is converted here.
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
      listener(servicePort, [this](int client) { Relay(client); }) {}

void SlowFront::Relay(int client) {
    const int service = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Address(serviceAddress, servicePort);
    bool isOpen = connect(service, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    bool serviceEnded = false;

    std::deque<Held> held;
    char bytes[1 << 16];
    while (isOpen && !listener.Stopping()) {
        // Poll skips a negative descriptor. A closed service socket would otherwise report as
        // readable on each pass and keep the loop spinning.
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
                // The relay stays open, because replies that are still held have to be delivered
                // first.
                serviceEnded = true;
            } else if (!silent) {
                // With now at 10 and a delay of 5, these bytes are due at 15.
                held.push_back({now + delay, std::string(bytes, count)});
            }
        }
        // The delay is constant, so while now moves forward the queue is sorted by due time and
        // looking at its front is enough.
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
