#pragma once

#include <memory>
#include <string>

#include "engine/services/web_socket.h"
#include "protocol/frame.h"
#include "shell/common/singleton.h"

namespace qb {

// The client's one connection: to the login gateway first, then to the game gateway.
class WebSocketManager : public common::Singleton<WebSocketManager> {
public:
    // Remembers the endpoint and connects to it.
    void Init(std::string gatewayIp, int gatewayPort);
    // Replaces the connection with a new one. The outcome arrives on a later frame.
    void Start();
    // Drops the connection without any event.
    void Close();
    // Forbids reconnecting until the next `Start`.
    void UnInit();
    void ReConnect();
    // Cuts the connection as a broken line would, so its close event follows.
    void Abort();

    bool IsOpen() const { return websocket && websocket->State() == WebSocketState::Open; }
    bool IsConnecting() const { return websocket && websocket->State() == WebSocketState::Connecting; }
    // Silently dropped unless the connection is open.
    void SendMsg(MessageId msgId, const ProtoMessage& message);

private:
    std::string Url() const;

    static void Socket_OnOpen();
    static void Socket_OnMessage(std::string_view bytes, bool isBinary);
    static void Socket_OnClose(int status, std::string_view reason);
    static void Socket_OnError(std::string_view message);

    std::string ip = "127.0.0.1";
    int port = 0;
    std::unique_ptr<WebSocket> websocket;
};

}  // namespace qb
