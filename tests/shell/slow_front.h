#pragma once

#include <atomic>

#include "shell/loopback_listener.h"

namespace qb {

// Stands on a loopback address in front of a service on another, and holds every byte that the service
// sends for `delay` seconds of a clock that the test moves, so that each reply comes that much later.
class SlowFront {
public:
    // Listens on 127.0.0.1 at the service's port, so that the addresses the service hands out lead here.
    SlowFront(const char* serviceHost, int servicePort, double delay);

    std::atomic<double> now = 0;
    // While set, what the service sends is dropped: the gateways stop answering.
    std::atomic<bool> silent = false;
    // Counts the reads from either side, so that a test can let an exchange finish before time moves on.
    std::atomic<int> reads = 0;

private:
    void Relay(int client);

    int servicePort;
    double delay;
    unsigned serviceAddress;
    LoopbackListener listener;  // last, so that its relays end before the rest goes
};

}  // namespace qb
