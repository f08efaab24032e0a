/*
 * Runs the login scene from one manager that survives scene loads: it wires the buttons, picks the
 * menu for the platform and turns a press into a login. The guest and WX handlers set `LoginType`
 * and end in `OnBackEndAuthorized`, which loads the game scene, has `Main` make sure a login is
 * under way, and hides the menu shortly after. `OnCreate` has to publish `Instance` before the
 * first frame restores the language through it, and the Apple service is looked up before the menu
 * is chosen, because that choice tests it.
 */
#include "shell/login/auth_manager.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/services/device.h"
#include "engine/ui/controls/button.h"
#include "protocol/link/shell_link.h"
#include "shell/common/zorva_singleton.h"
#include "shell/connection/gateway_address.h"
#include "shell/login/download_menu_handler.h"
#include "shell/root/client_main.h"
#include "shell/shell_settings.h"

namespace qb {
namespace {

constexpr double kHideDelay = 0.01;

// The first missing permission requests the whole list and ends the loop, so at most one request
// goes out. With only INTERNET granted, the first entry already fails and all three are requested.
void CheckPermissions() {
    const std::vector<std::string> permissions = {"android.permission.SYSTEM_ALERT_WINDOW",
                                                  "android.permission.INTERNET",
                                                  "android.permission.TYPE_APPLICATION_OVERLAY"};
    Device& device = Engine::Current().services.device;
    for (const std::string& permission : permissions) {
        if (!device.HasPermission(permission)) {
            LogInfo("Request requires {}", permission);
            return device.RequestPermissions(permissions);
        }
        LogInfo("the [{}] already exists", permission);
    }
}

void DeleteKeys(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) Settings().DeleteKey(key);
    Settings().Save();
}

void Quit() {
    Engine::Current().services.device.Quit();
}

}  // namespace

void AuthManager::Describe(Fields& fields) {
    fields("LoginMenu", LoginMenu);
    fields("DownloadMenu", DownloadMenu);
}

bool AuthManager::UsesDomainMode() {
    return Instance && IsDomainMode(Instance->LoginAddress);
}

void AuthManager::DeleteAccountCache(bool guestToo) {
    // Needs no save of its own: `DeleteKeys` saves once after its deletions, and that covers this
    // key too.
    if (guestToo) Settings().DeleteKey(shell_keys::kGuestLoginAccount);
    DeleteKeys({shell_keys::kTapTapAccount, shell_keys::kAppleUserId, shell_keys::kDeviceId});
}

void AuthManager::OnCreate() {
    // A second manager destroys its own object and shows the kept one. It returns before it could
    // replace `Instance` or send another manifest request.
    if (Instance) {
        Object().Destroy();
        Instance->SetActive(true);
        return Instance->ShowLoginMenu();
    }
    Instance = this;
    Object().KeepAcrossLoads();
    LoginAddress = ShellSettings::Current().loginAddress;

    RequestVersion([] { LogInfo("--------->>>> get login info"); });
    LoginMenu.SetLoadingMessage(false, "");
    WireButtons();
}

void AuthManager::OnFirstFrame() {
    CheckPermissions();
    LoginMenu.InitListener();
    ConnectAppleService();
    InitializeLoginMenu();
}

void AuthManager::OnUpdate() {
    UpdateAppleService();
    LoginMenu.UpdateLoadingMessage(Time::Delta());
}

// Hiding the object ends its routines, and a request with them.
void AuthManager::OnDisable() {
    // An ended request never reaches its own reset, and a flag left true would keep the TapTap and
    // WX buttons ignoring presses.
    IsQuestVersion = false;
}

void AuthManager::WireButtons() {
    LoginMenu.SignInWithAppleButton->onClick.Subscribe(this, &AuthManager::OnAppleButton);
    LoginMenu.SignInWithTapButton->onClick.Subscribe(this, &AuthManager::OnTapTapButton);
    LoginMenu.SignInWithGuestButton->onClick.Subscribe(this, &AuthManager::OnGuestButton);
    LoginMenu.SignInWithWXButton->onClick.Subscribe(this, &AuthManager::OnWXButton);
    LoginMenu.agreeButton->onClick.Subscribe(this, [this] {
        LoginMenu.protocolParent->SetActive(false);
        agreeProtocol = true;
    });
    LoginMenu.refuseButton->onClick.Subscribe(this, Quit);
    LoginMenu.repairBtn->onClick.Subscribe(this, [] {
        // A finished download records its version under `kCodeVersion`; the repair button forgets
        // that record.
        DeleteKeys({shell_keys::kTapTapAccount, shell_keys::kCodeVersion});
    });
    DownloadMenu->confirmButton->onClick.Subscribe(this, Quit);
    DownloadMenu->cancelDownButton->onClick.Subscribe(this, Quit);
}

void AuthManager::OnGuestButton() {
    LoginType = login_type_guest;
    // A stored Apple user id becomes the account of the guest login. Without one, `SdkAccount`
    // keeps whatever it held.
    if (Settings().HasKey(shell_keys::kAppleUserId)) {
        SdkAccount = Settings().GetString(shell_keys::kAppleUserId);
        LogInfo("storedUserIdKey={}", SdkAccount);
    }
    OnBackEndAuthorized();
}

void AuthManager::OnTapTapButton() {
    if (IsQuestVersion || maintenance) return;
    LoginType = login_type_taptap;
    if (LoginPoint == 0) RequestVersion([this] { agreeProtocol = true; });
}

void AuthManager::OnWXButton() {
    if (IsQuestVersion || maintenance) return;
    LoginType = login_type_wx;
    // While `LoginPoint` is 0 no manifest has named it, so one is fetched first, and the sign-in
    // follows only if that manifest applies whole and announces no maintenance.
    if (LoginPoint != 0) return SignInWithWXAsync();
    RequestVersion([this] { SignInWithWXAsync(); });
}

void AuthManager::SignInWithWXAsync() {
    ShowWaitMessage();
    OnBackEndAuthorized();
}

void AuthManager::InitializeLoginMenu() {
    if (appleService) {
        SetupLoginMenuForSignInWithApple();
    } else {
        SetupLoginMenuForAndroidPlatform();
    }
}

void AuthManager::SetupLoginMenuForAndroidPlatform() {
    ShowLoginMenu();
    // This call also locks the guest button, and the next one unlocks it. In the opposite order
    // the guest button would stay visible but dead.
    LoginMenu.SetSignInWithAppleButton(false);
    LoginMenu.SetSignInWithGoogleButton(true);
}

// The guest button stays open here too, or the menu would offer no way into the game at all.
void AuthManager::SetupLoginMenuForSignInWithApple() {
    ShowLoginMenu();
    LoginMenu.SetSignInWithAppleButton(true);
    // During maintenance the message area holds the manifest's notice, which has to stay readable.
    if (!maintenance) LoginMenu.SetLoadingMessage(false, "");
}

void AuthManager::SetupLoginMenuForAppleSignIn() {
    SetupLoginMenuForSignInWithApple();
    // Comes after the setup, which would otherwise clear the message again.
    ShowWaitMessage();
}

void AuthManager::ShowLoginMenu() {
    LoginMenu.SetVisible(true);
    DownloadMenu->SetVisible(false);
}

void AuthManager::ShowWaitMessage() {
    LoginMenu.SetLoadingMessage(true, "正在加载，请稍等片刻...");
}

void AuthManager::OnBackEndAuthorized() {
    DownloadMenu->EnterGame();
    if (Main::Instance) Main::Instance->EnsureLogin();
    if (Object().Active()) StartRoutine(HideAfterEntering());
}

// In real time: the game scene may open with a popup that stops game time, and the menu would cover it.
Routine AuthManager::HideAfterEntering() {
    const double hideAt = Time::UnscaledNow() + kHideDelay;
    co_await WaitUntil([&] { return Time::UnscaledNow() >= hideAt; });
    LoginMenu.SetLoadingMessage(false, "");
    // Has to be last: hiding the object ends this routine, so a message not yet cleared would
    // still be there when the menu shows again.
    SetActive(false);
}

}  // namespace qb
