/*
 * Owns the one web socket and ties its events to the login and the heartbeat. Init stores the
 * endpoint and Start connects, so ReConnect can dial again without being told where.
 * ProtocolManager's ServiceType selects the URL path in domain mode and the registration sent on
 * opening, so it must be set before Init. Incoming frames go to HandleNetMsg, while a close or an
 * error either leaves the reconnect to the heartbeat or opens the error dialog.
 */
#include "shell/connection/web_socket_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "shell/common/event_manager.h"
#include "shell/common/log_text.h"
#include "shell/connection/protocol_manager.h"
#include "shell/login/auth_manager.h"
#include "shell/root/client_main.h"

namespace qb {
namespace {

bool AtGameGateway() {
    return ProtocolManager::Instance().ServiceType == ServerType::GateService;
}

// Not 0, because that is what OnProtoHeartbeatAck writes to HeartBeatAckTick when an answer has
// come.
constexpr float kLongAgo = 1;

// The game gateway's loss makes the heartbeat overdue, so that a playing client reconnects on the next frame.
void ReportLostConnection() {
    Main& main = *Main::Instance;
    if (AtGameGateway()) main.HeartBeatTick = main.HeartBeatAckTick = kLongAgo;
}

// Only a playing client's game gateway is reconnected by the heartbeat; any other login that breaks off
// starts again after the give-up's wait.
void GiveUpUnlessReconnecting() {
    // Playing at the game gateway is the one case without the dialog. A client that is still
    // logging in there gets it, and so does one at the login gateway.
    if (!Main::Instance->IsPlaying || !AtGameGateway()) Main::Instance->OpenErrorConfirmUI();
}

}  // namespace

void WebSocketManager::Init(std::string gatewayIp, int gatewayPort) {
    LogInfo("ServiceType={}ip={} port={}", EnumName(ProtocolManager::Instance().ServiceType), gatewayIp,
            gatewayPort);
    ip = std::move(gatewayIp);
    port = gatewayPort;
    Start();
}

void WebSocketManager::Start() {
    // The old socket goes first, so its late events cannot be mistaken for the new one's.
    Close();
    ProtocolManager::Instance().canReconnect = true;
    EventManager::Broadcast(EventDefine::ConnectServer);

    const std::string url = Url();
    if (AuthManager::Instance) LogInfo("net start address={}", url);
    websocket = Engine::Current().services.webSockets.Connect(
        url, {Socket_OnOpen, Socket_OnMessage, Socket_OnClose, Socket_OnError});
}

std::string WebSocketManager::Url() const {
    if (!AuthManager::UsesDomainMode()) return fmt::format("ws://{}:{}", ip, port);
    return fmt::format("wss://{}/{}", AuthManager::Instance->LoginAddress,
                       AtGameGateway() ? "gate" : "logingate");
}

void WebSocketManager::Close() {
    LogWarning("DO Close start....");
    // A socket that has already closed is left in place, and Start's assignment replaces it.
    if (!websocket || websocket->State() == WebSocketState::Closed) return;
    websocket.reset();
    LogWarning("DO Close finish....");
}

void WebSocketManager::UnInit() {
    ProtocolManager::Instance().canReconnect = false;
}

void WebSocketManager::ReConnect() {
    const bool canReconnect = ProtocolManager::Instance().canReconnect;
    LogWarning("canReconnect={}", BoolText(canReconnect));
    if (!canReconnect) return;
    Start();
    LogWarning("ConnectAsync ....");
}

void WebSocketManager::Abort() {
    LogWarning("DO Abort start....");
    if (!websocket) return;
    // The object is kept, unlike in Close, so that it can still deliver its close event.
    websocket->Abort();
    LogWarning("DO Abort finish....");
}

void WebSocketManager::SendMsg(MessageId msgId, const ProtoMessage& message) {
    if (IsOpen()) websocket->Send(WriteFrame(msgId, message));
}

void WebSocketManager::Socket_OnOpen() {
    LogInfo("Connection open!");
    if (AtGameGateway()) {
        ProtocolManager::Instance().SendProtoRegisterGateReq(Main::Instance->Account);
    } else {
        ProtocolManager::Instance().SendProtoRegisterLoginGateReq();
    }
}

void WebSocketManager::Socket_OnMessage(std::string_view bytes, bool isBinary) {
    // Text messages are ignored, since the protocol's frames are binary.
    if (!isBinary) return;
    const std::optional<Frame> frame = ReadFrame(bytes);
    if (!frame) return LogError("Dropped a frame of {} bytes, too short to hold an id", bytes.size());

    ProtocolManager::Instance().HandleNetMsg(frame->id, frame->body);
}

void WebSocketManager::Socket_OnClose(int status, std::string_view reason) {
    ReportLostConnection();
    LogWarning("Closed: StatusCode: {}, Reason: {}", status, reason);
    GiveUpUnlessReconnecting();
}

void WebSocketManager::Socket_OnError(std::string_view message) {
    ReportLostConnection();
    LogError("Error: {}", message);
    GiveUpUnlessReconnecting();
}

}  // namespace qb
