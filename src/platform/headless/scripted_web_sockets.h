#pragma once

#include "engine/services/web_socket_events.h"

namespace qb::platform {

// The far end of a scripted connection. What it does reaches the client at the next poll.
class ScriptedPeer {
public:
    ScriptedPeer(std::string url, WebSocketHandlers handlers);

    void Accept();
    void SendBinary(std::string bytes);
    void SendText(std::string text);
    void Close(int status = 1000, std::string reason = {});
    void Fail(std::string message);

    const std::string url;
    std::vector<std::string> received;
    bool dropped = false;  // the client aborted the connection or let go of it

private:
    friend class ScriptedSocket;
    friend class ScriptedWebSockets;

    WebSocketEvents events;
};

// Connections stay connecting until their peer accepts or fails them.
class ScriptedWebSockets final : public WebSocketClient {
public:
    std::unique_ptr<WebSocket> Connect(std::string url, WebSocketHandlers handlers) override;
    void Poll() override;

    // Throws when nothing has connected yet.
    ScriptedPeer& Latest() { return *peers.at(peers.size() - 1); }

    std::vector<std::shared_ptr<ScriptedPeer>> peers;  // one for each `Connect`, oldest first
};

}  // namespace qb::platform
