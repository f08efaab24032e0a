/*
 * Keeps the session alive across scenes: it starts the login, retries it after a failure, clears
 * the state on logout and tracks the server's clock. Each login attempt is a routine held in
 * `loginInfo`, which waits, then asks `ProtocolManager` to look up the login address. Connection
 * events arrive through `EventManager` while the object is enabled.
 */
#include "shell/root/client_main.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "shell/common/event_manager.h"
#include "shell/common/tools.h"
#include "shell/connection/protocol_manager.h"
#include "shell/login/auth_manager.h"
#include "shell/root/game_link.h"
#include "shell/shell_settings.h"

namespace qb {
namespace {

constexpr int kLoginScene = 0;
constexpr int kFrameRate = 200;
constexpr float kFirstLoginDelay = 0.1f;
constexpr float kLoginRetrySeconds = 30;

}  // namespace

void Main::OnCreate() {
    Object().KeepAcrossLoads();
    // The first instance stays; a later one goes before it can replace `Instance` or add a second
    // `GameLink`.
    if (Instance) return Object().Destroy();
    Instance = this;
    Password = ShellSettings::Current().debugPassword;
    Object().AddComponent<GameLink>();
}

void Main::OnEnable() {
    EventManager::AddListener(EventDefine::ConnectServer, Callback(this, &Main::OpenConnectUI));
    EventManager::AddListener(EventDefine::ConnectServerSuccess,
                              Callback(this, &Main::GameConnectServerSuccess));
    EventManager::AddListener(EventDefine::ConnectServerFail, Callback(this, &Main::OpenErrorConfirmUI));
}

// Mirrors `OnEnable`: a listener added there needs its removal here.
void Main::OnDisable() {
    EventManager::RemoveListener(EventDefine::ConnectServer, Callback(this, &Main::OpenConnectUI));
    EventManager::RemoveListener(EventDefine::ConnectServerSuccess,
                                 Callback(this, &Main::GameConnectServerSuccess));
    EventManager::RemoveListener(EventDefine::ConnectServerFail, Callback(this, &Main::OpenErrorConfirmUI));
}

void Main::OnFirstFrame() {
    LogInfo("Main Start ...");
    RunSettings& run = Engine::Current().services.device.runSettings;
    run.runInBackground = true;
    run.keepScreenAwake = true;
    OnStart();
    run.vSync = false;
    run.targetFrameRate = kFrameRate;
}

void Main::OnUpdate() {
    if (pauseStatus) return;
    KeepAlive();
    if (AuthManager::Instance) AuthManager::Instance->UpdateAppleService();
}

void Main::OnPause(bool paused) {
    pauseStatus = paused;
    LogInfo("{}", paused ? "游戏暂停" : "游戏开始");
    if (!paused) ResetTick();
}

void Main::OnStart() {
    // `std::exchange` sets the flag and returns its old value, so only the first call goes on.
    if (std::exchange(IsInitialize, true)) return;
    Clear();
    StartLoginInfo(kFirstLoginDelay);
}

void Main::Clear() {
    ProtocolManager::Instance().Close();
    IsPlaying = false;
    serverTime = 0;
    ReconnectTime = 0;
    firstServerTime = true;
    HeartBeatTick = HeartBeatAckTick = 0;
}

void Main::OnLogout() {
    // Also drops `IsPlaying`, without which `EnsureLogin` would refuse the next login.
    Clear();
    EnterLogin();
}

void Main::EnterLogin() {
    LogInfo("返回登录界面");
    Scene::Load(kLoginScene);
}

// After a logout nothing else would log in again; a login that waits to be retried starts now.
void Main::EnsureLogin() {
    if (IsPlaying || ProtocolManager::Instance().IsUnderWay()) return;
    // Stops a pending wait, such as the 30 seconds before a retry, so that it cannot start a
    // second lookup.
    loginInfo.Stop();
    StartLoginInfo(0);
}

void Main::StartLoginInfo(float duration) {
    loginInfo = StartRoutine(GetLoginInfo(duration));
}

Routine Main::GetLoginInfo(float duration) {
    co_await Seconds(duration);
    // The connection may have come up during the wait.
    if (ProtocolManager::Instance().Connected()) co_return;
    // Read after the wait, so a manifest applied in the meantime still counts.
    const Ref<AuthManager> auth = AuthManager::Instance;
    const ShellSettings& settings = ShellSettings::Current();
    if (auth) {
        // Until a manifest names the port, the configured one goes with the built-in address.
        const int port = auth->LoginPoint != 0 ? auth->LoginPoint : settings.loginPort;
        ProtocolManager::Instance().GetLoginAddress(auth->LoginAddress, port);
    } else {
        ProtocolManager::Instance().GetLoginAddress(settings.loginAddress, settings.loginPort);
    }
}

// One wait at a time: give-ups that come while one is pending do not add lookups.
void Main::OpenErrorConfirmUI() {
    ShowLoading(false);
    ProtocolManager::Instance().Close();
    ResetTick();
    ProtocolManager::Instance().canReconnect = false;
    if (!loginInfo.Running()) StartLoginInfo(kLoginRetrySeconds);
}

void Main::OpenConnectUI() {
    if (ProtocolManager::Instance().canReconnect) ShowLoading(false);
}

void Main::GameConnectServerSuccess() {
    ShowLoading(false);
    ResetTick();
}

std::uint32_t Main::ServerTime() const {
    return Tools::GetClientLocalSec() - static_cast<std::uint32_t>(serverTimeDiff);
}

void Main::ServerTime(std::uint32_t seconds) {
    serverTime = seconds;
    // The difference is signed, as either clock may be ahead. With local time 990 and server time
    // 1000 it is -10; `ServerTime()` casts that back to unsigned, and the wrapping subtraction
    // adds 10, so local 1050 gives 1060.
    serverTimeDiff = static_cast<std::int32_t>(Tools::GetClientLocalSec() - serverTime);
    firstServerTime = false;
}

}  // namespace qb
