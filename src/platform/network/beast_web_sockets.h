#pragma once

#include "engine/services/web_socket.h"

#include <filesystem>

namespace qb::platform {

// ws:// and wss:// on Boost.Beast, without blocking and on the caller's thread. It must outlive its sockets.
class BeastWebSockets final : public WebSocketClient {
public:
    // A larger incoming message breaks the connection.
    static constexpr size_t kMaxMessageBytes = 4 << 20;

    // `extraCaFile` names PEM certificates to trust beside the system's.
    explicit BeastWebSockets(std::filesystem::path extraCaFile = {});
    ~BeastWebSockets() override;

    std::unique_ptr<WebSocket> Connect(std::string url, WebSocketHandlers handlers) override;
    void Poll() override;

private:
    struct Network;
    std::unique_ptr<Network> network;
};

}  // namespace qb::platform
