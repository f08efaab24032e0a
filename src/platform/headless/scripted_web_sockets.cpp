/*
 * Plays a web socket connection in memory. `Connect` makes a peer for the test to drive and a
 * socket for the client, and both share the same state. What the peer does is queued as events,
 * which `Poll` raises, while bytes from the client go straight into the peer's `received`.
 */
#include "platform/headless/scripted_web_sockets.h"

namespace qb::platform {

using Kind = WebSocketEvents::Event::Kind;

ScriptedPeer::ScriptedPeer(std::string url, WebSocketHandlers handlers)
    : url(std::move(url)), events(std::move(handlers)) {}

void ScriptedPeer::Accept() {
    events.Push({Kind::Open});
}

void ScriptedPeer::SendBinary(std::string bytes) {
    events.Push({Kind::Binary, std::move(bytes)});
}

void ScriptedPeer::SendText(std::string text) {
    events.Push({Kind::Text, std::move(text)});
}

void ScriptedPeer::Close(int status, std::string reason) {
    events.Push({Kind::Close, std::move(reason), status});
}

void ScriptedPeer::Fail(std::string message) {
    // The error is queued before the close, so the client learns the cause first.
    events.Push({Kind::Error, std::move(message)});
    Close(kAbnormalClosure);
}

class ScriptedSocket final : public WebSocket {
public:
    explicit ScriptedSocket(std::shared_ptr<ScriptedPeer> peer) : peer(std::move(peer)) {}

    ~ScriptedSocket() override {
        // `peers` shares ownership of the peer, so a test can still read this flag after the
        // socket is gone.
        peer->dropped = true;
        peer->events.Silence();
    }

    WebSocketState State() const override { return peer->events.State(); }

    void Send(std::string bytes) override {
        // Bytes sent before the connection opens or after an abort are discarded, not kept for
        // later.
        if (State() == WebSocketState::Open && !peer->dropped) peer->received.push_back(std::move(bytes));
    }

    void Abort() override {
        peer->dropped = true;
        peer->Close(kAbnormalClosure);
    }

private:
    std::shared_ptr<ScriptedPeer> peer;
};

std::unique_ptr<WebSocket> ScriptedWebSockets::Connect(std::string url, WebSocketHandlers handlers) {
    peers.push_back(std::make_shared<ScriptedPeer>(std::move(url), std::move(handlers)));
    return std::make_unique<ScriptedSocket>(peers.back());
}

void ScriptedWebSockets::Poll() {
    // By index: a handler may connect again.
    for (size_t i = 0, count = peers.size(); i < count; ++i) peers[i]->events.Raise();
}

}  // namespace qb::platform
