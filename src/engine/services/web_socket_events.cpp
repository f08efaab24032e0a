/*
 * Replays queued connection events to the handlers in the order they were pushed. The state
 * changes just before the handler that reports it, so `onOpen` and `onClose` already see the new
 * one.
 */
#include "engine/services/web_socket_events.h"

#include "engine/base/log.h"

#include <exception>
#include <utility>

namespace qb {

void WebSocketEvents::Raise() {
    // Taking the queue first leaves events pushed by a handler for the next call.
    for (const Event& event : std::exchange(queue, {})) {
        // Asked before each event, because a handler may have silenced the rest.
        if (state == WebSocketState::Closed) return;
        try {
            RaiseOne(event);
        } catch (const std::exception& error) {
            LogError("A WebSocket handler failed: {}", error.what());
        }
    }
}

void WebSocketEvents::RaiseOne(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Open:
            state = WebSocketState::Open;
            if (handlers.onOpen) handlers.onOpen();
            break;
        case Event::Kind::Binary:
        case Event::Kind::Text:
            if (handlers.onMessage) handlers.onMessage(event.text, event.kind == Event::Kind::Binary);
            break;
        case Event::Kind::Error:
            if (handlers.onError) handlers.onError(event.text);
            break;
        case Event::Kind::Close:
            state = WebSocketState::Closed;
            if (handlers.onClose) handlers.onClose(event.status, event.text);
            break;
    }
}

}  // namespace qb
