#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qb {

enum class WebSocketState { Connecting, Open, Closed };

// The close status of a connection that ended without a close handshake.
constexpr int kAbnormalClosure = 1006;

// Raised only from `WebSocketClient::Poll`. A handler may drop or replace its own socket.
// Every connection ends with one `onClose`; one that fails or breaks raises `onError` just before.
struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(std::string_view bytes, bool isBinary)> onMessage;
    std::function<void(int status, std::string_view reason)> onClose;
    std::function<void(std::string_view message)> onError;
};

// One connection. Dropping it aborts the connection and raises nothing more.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    // Follows the events raised so far, so it changes only during a poll.
    virtual WebSocketState State() const = 0;
    // Queues one binary message; ignored unless the connection is open.
    virtual void Send(std::string bytes) = 0;
    // Cuts the connection without a handshake. `onClose` follows.
    virtual void Abort() = 0;
};

class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;

    // Starts connecting to a ws:// or wss:// URL. Never blocks; even a bad URL is reported by the handlers.
    [[nodiscard]] virtual std::unique_ptr<WebSocket> Connect(std::string url, WebSocketHandlers handlers) = 0;

    // Called by the engine at the top of each frame.
    virtual void Poll() = 0;
};

}  // namespace qb
