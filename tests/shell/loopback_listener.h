#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace qb {

// Accepts connections on 127.0.0.1 and hands each to `relay` on a thread of its own. Destroying it stops
// the accepting and waits for every relay, which should end once `Stopping()` is set.
class LoopbackListener {
public:
    // Port 0 takes a free one. Throws when the port cannot be had.
    LoopbackListener(int port, std::function<void(int client)> relay);
    ~LoopbackListener();

    int Port() const { return port; }
    bool Stopping() const { return stopping; }

private:
    int listener;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::jthread acceptor;
};

}  // namespace qb
