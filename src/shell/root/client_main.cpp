#include "shell/root/client_main.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "protocol/link/screen_links.h"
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

void LookUpLoginGateway() {
    const Ref<AuthManager> auth = AuthManager::Instance;
    const ShellSettings& settings = ShellSettings::Current();
    ProtocolManager::Instance().GetLoginAddress(auth ? auth->LoginAddress : settings.loginAddress,
                                                auth ? auth->LoginPoint : settings.loginPort);
}

}  // namespace

void Main::OnCreate() {
    if (Instance) return DiscardCopy(Object());
    Object().KeepAcrossLoads();
    Instance = this;
    Password = ShellSettings::Current().debugPassword;
    Object().AddComponent<GameLink>();
}

void Main::OnEnable() {
    EventManager::AddListener(EventDefine::ConnectServerSuccess,
                              Callback(this, &Main::GameConnectServerSuccess));
    EventManager::AddListener(EventDefine::ConnectServerFail, Callback(this, &Main::OpenErrorConfirmUI));
}

void Main::OnDisable() {
    EventManager::RemoveListener(EventDefine::ConnectServerSuccess,
                                 Callback(this, &Main::GameConnectServerSuccess));
    EventManager::RemoveListener(EventDefine::ConnectServerFail, Callback(this, &Main::OpenErrorConfirmUI));
}

void Main::OnFirstFrame() {
    LogInfo("Main Start ...");
    RunSettings& run = Engine::Current().services.device.runSettings;
    run.runInBackground = true;
    run.keepScreenAwake = true;
    run.vSync = false;
    run.targetFrameRate = kFrameRate;
    OnStart();
}

void Main::OnUpdate() {
    if (pauseStatus) return;
    AnnounceLogin();
    KeepAlive();
    // AuthManager is hidden during the game, and a revocation must still get through.
    if (AuthManager::Instance) AuthManager::Instance->UpdateAppleService();
}

void Main::OnPause(bool paused) {
    pauseStatus = paused;
    LogInfo("{}", paused ? "游戏暂停" : "游戏开始");
    if (!paused) ResetTick();
}

void Main::OnStart() {
    if (std::exchange(IsInitialize, true)) return;
    Clear();
    ScheduleLogin(kFirstLoginDelay);
}

void Main::Clear() {
    ProtocolManager::Instance().Close();
    StopLogin();
    ResetTick();
    IsPlaying = false;
    loginAwaitsListener = false;
}

void Main::OnLogout() {
    Clear();
    EnterLogin();
}

void Main::EnterLogin() {
    LogInfo("返回登录界面");
    Scene::Load(kLoginScene);
}

void Main::EnsureLogin() {
    const bool reconnectsByItself = IsPlaying && !IsLoggingIn();
    if (reconnectsByItself || login == Login::UnderWay || ProtocolManager::Instance().Connected()) return;
    ScheduleLogin(0);
}

void Main::RetryLoginLater() {
    if (login != Login::Waiting) ScheduleLogin(kLoginRetrySeconds);
}

void Main::ScheduleLogin(float seconds) {
    StopLogin();
    login = Login::Waiting;
    loginRoutine = StartRoutine(GetLoginInfo(seconds));
}

void Main::StopLogin() {
    loginRoutine.Stop();
    login = Login::Idle;
}

// Runs until it is stopped, because a server can also end the chain by never answering.
Routine Main::GetLoginInfo(float duration) {
    co_await Seconds(duration);
    login = Login::UnderWay;
    while (true) {
        ProtocolManager::Instance().Close();
        ResetTick();
        LookUpLoginGateway();
        co_await Seconds(kLoginRetrySeconds);
        LogWarning("The login did not finish within {} seconds", kLoginRetrySeconds);
    }
}

void Main::BeginPlaying() {
    IsPlaying = true;
    loginAwaitsListener = true;
}

// From the update rather than the handler, so that a listener that is new this frame has had its first frame.
void Main::AnnounceLogin() {
    if (!loginAwaitsListener) return;
    const Ref<LoginListener> listener = Scene::FindFirst<LoginListener>();
    if (!listener) return;
    loginAwaitsListener = false;
    listener->LoginWithFB(std::to_string(UID));
}

void Main::OpenErrorConfirmUI() {
    ProtocolManager::Instance().Close();
    ResetTick();
    RetryLoginLater();
}

void Main::GameConnectServerSuccess() {
    StopLogin();
    ResetTick();
}

std::uint32_t Main::ServerTime() const {
    return Tools::GetClientLocalSec() - serverTimeDiff;
}

void Main::SetServerTime(std::uint32_t seconds) {
    serverTimeDiff = Tools::GetClientLocalSec() - seconds;
}

}  // namespace qb
