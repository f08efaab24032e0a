/*
 * Finds the login gateway over HTTP and points the web socket at a gateway. GetLoginAddress starts
 * a routine that waits for the reply, and OnLookupReply turns it into an endpoint for
 * SetLoginGate; SetGate later does the same for the game gateway. Both set ServiceType before
 * Init, because the socket's URL and its first request depend on it.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/http.h"
#include "shell/common/event_manager.h"
#include "shell/common/log_text.h"
#include "shell/connection/gateway_address.h"
#include "shell/connection/protocol_manager.h"
#include "shell/connection/web_socket_manager.h"
#include "shell/login/auth_manager.h"
#include "shell/root/client_main.h"

namespace qb {
namespace {

constexpr int kDomainModePort = 8001;

}  // namespace

void ProtocolManager::GetLoginAddress(const std::string& ip, int port) {
    const char* page = IsDomainMode(ip) ? "/manager" : "/logingateservice";
    lookup = StartRoutine(GetRequest(LoginSiteUrl(ip, port) + page));
}

// The uri is taken by value because the routine outlives its caller's temporary string; a
// reference would dangle after the first wait.
Routine ProtocolManager::GetRequest(std::string uri) {
    LogInfo("uri={}", uri);
    EventManager::Broadcast(EventDefine::ConnectServer);
    const HttpRequest request = Engine::Current().services.http.Get(uri);
    co_await WaitUntil([&] { return request.IsDone(); });

    if (LogHttpOutcome(uri, request.Response())) {
        OnLookupReply(request.Response().text);
    } else {
        EventManager::Broadcast(EventDefine::ConnectServerFail);
    }
}

void ProtocolManager::OnLookupReply(std::string_view reply) {
    // The HTTP request must still succeed in domain mode, but its text is not read. Url() leaves
    // the port out in this mode, so kDomainModePort does not choose the port connected to.
    if (AuthManager::UsesDomainMode())
        return SetLoginGate(AuthManager::Instance->LoginAddress, kDomainModePort);

    const GatewayAddress gateway = ParseLookupReply(reply);
    if (gateway.IsSound()) return SetLoginGate(gateway.ip, static_cast<int>(gateway.port));
    LogError("login info is error ip:{} port:{}", gateway.ip, gateway.port);
    GiveUp();
}

void ProtocolManager::SetLoginGate(const std::string& ip, int port) {
    LoginGateIp = ip;
    LoginGatePort = port;
    ServiceType = ServerType::LoginGateService;
    WebSocketManager::Instance().Close();
    WebSocketManager::Instance().Init(ip, port);
}

void ProtocolManager::SetGate(const std::string& ip, int port) {
    GateIp = ip;
    GatePort = port;
    ServiceType = ServerType::GateService;
    WebSocketManager::Instance().Close();
    WebSocketManager::Instance().Init(ip, port);
}

void ProtocolManager::GiveUp() {
    Main::Instance->OpenErrorConfirmUI();
}

}  // namespace qb
