#pragma once

#include <functional>
#include <string>

#include "engine/services/apple_sign_in.h"
#include "engine/services/http.h"
#include "shell/login/login_menu_handler.h"

namespace qb {

class DownloadMenuHandler;
struct ManifestEntry;

// Drives the login scene: the version manifest, the menu and the platform sign-ins. It holds what the login
// chain needs, so it outlives the scene, hidden, and shows again when the scene comes back.
class AuthManager final : public Component {
public:
    static inline Ref<AuthManager> Instance;
    static constexpr std::string_view kIdentityTokenKey = "AppleIdentityToken";

    void Describe(Fields& fields) override;

    static bool UsesDomainMode();
    // Forgets the platform identities and the device id; the guest account too when `guestToo`.
    static void DeleteAccountCache(bool guestToo);

    void SetActive(bool visible) { Object().SetActive(visible); }
    void InitializeLoginMenu();
    // Enters the game.
    void OnBackEndAuthorized();
    void SignInWithWXAsync();

    // --- The manifest

    // `action` runs once a manifest was applied whole, unless it announces maintenance.
    void RequestVersion(std::function<void()> action);
    // False, after logging why, when the text is not a manifest or has a bad value. The keys before that
    // stay.
    bool ApplyManifest(std::string_view text);
    // Calls back with the outcome, whatever it is.
    Routine PostRequest(std::string uri, HttpForm postData,
                        std::function<void(const HttpResponse&)> callback);

    // --- Sign in with Apple. Only where the platform has it.

    void UpdateAppleService();
    void CheckCredentialStatusForUserId(const std::string& appleUserId);
    void SignInWithApple();
    void SignInWithAppleButtonPressed();
    void AttemptQuickLogin();
    // Leaves the menu alone; `action` gets the user's id.
    void SignInWithAppleInGame(std::function<void(const std::string&)> action);
    // Without a credential, the remembered one was found to be good.
    void OnAppleAuthorized(const std::string& appleUserId, const AppleCredential* credential);
    // Hands the remembered identity to the login chain and enters the game.
    void SetupBackEndAuthorized();

    bool IsQuestVersion = false;  // a manifest request is in flight
    bool maintenance = false;
    std::string LoginAddress;
    int LoginPoint = 0;  // not 0 once a manifest has named it
    int PurchasePort = 0;
    std::string codeVersion = "1.0.1", resVersion = "1.0.1";
    bool agreeProtocol = false;  // the player accepted the agreement

    LOGIN_TYPE LoginType = login_type_guest;
    LANG_TYPE LangType = lang_type_simple;
    std::string SdkAccount;  // takes the place of the stored guest account when not empty
    std::string AppleIdentityTokenStr;
    std::string WXLoginCode;

    LoginMenuHandler LoginMenu;
    Ref<DownloadMenuHandler> DownloadMenu;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    void WireButtons();
    void OnGuestButton();
    void OnTapTapButton();
    void OnWXButton();
    void OnAppleButton();
    void ShowLoginMenu();
    void ShowWaitMessage();
    Routine HideAfterEntering();

    Routine FetchManifest(std::function<void()> action);
    void ApplyManifestEntry(const ManifestEntry& entry);

    void ConnectAppleService();
    void SetupLoginMenuForAndroidPlatform();
    void SetupLoginMenuForSignInWithApple();
    // While the platform checks a remembered user, or asks for a sign-in.
    void SetupLoginMenuForAppleSignIn();
    void OnCredentialState(const std::string& appleUserId, AppleCredentialState state);
    void OnSignedIn(const AppleCredential& credential);
    void OnAppleError(std::string_view what, const AppleError& error);
    void RememberIdentityToken(const AppleCredential& credential);
    void ForgetAppleUser();
    AppleSignIn& Apple() const;

    AppleSignIn* appleService = nullptr;
};

}  // namespace qb
