#pragma once

#include "engine/services/web_socket.h"

#include <string>
#include <vector>

namespace qb {

// For implementers of `WebSocket`: holds a connection's events until the poll, and keeps the handlers'
// contract. The caller of `Raise` must share ownership, since a handler may drop the socket.
class WebSocketEvents {
public:
    struct Event {
        enum class Kind { Open, Binary, Text, Error, Close };
        Kind kind;
        std::string text;  // the message, the error or the reason
        int status = 0;
    };

    explicit WebSocketEvents(WebSocketHandlers handlers) : handlers(std::move(handlers)) {}

    WebSocketState State() const { return state; }

    void Push(Event event) { queue.push_back(std::move(event)); }
    void Raise();
    // Nothing more is raised, not even the rest of a `Raise` under way.
    void Silence() { state = WebSocketState::Closed; }

private:
    void RaiseOne(const Event& event);

    WebSocketHandlers handlers;
    WebSocketState state = WebSocketState::Connecting;
    std::vector<Event> queue;
};

}  // namespace qb
