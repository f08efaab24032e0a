/*
 * Signs the player in with Apple and turns the result into the account of a login. A press with a
 * stored user id checks that credential's state, and one without starts a sign-in; both paths meet
 * in `OnAppleAuthorized`. From there an accepted identity goes through `SetupBackEndAuthorized`,
 * which reads the id back from the settings and the token from the service's secrets, so both must
 * be stored before it runs. Rejected identities and errors lead back to the menu.
 */
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "protocol/link/shell_link.h"
#include "shell/login/apple_credential_text.h"
#include "shell/login/auth_manager.h"

namespace qb {
namespace {

using shell_keys::kAppleUserId;

constexpr AppleScopes kScopes{.fullName = true, .email = true};
constexpr std::string_view kSignInFailed = "Sign in with Apple failed";

void LogAppleError(std::string_view what, const AppleError& error) {
    LogWarning("{} {} {}", what, EnumName(error.code), error.description);
}

void Store(std::string_view key, std::string_view value) {
    Settings().SetString(key, value);
    Settings().Save();
}

// Leaves the identity token in the secrets. Removing the id is enough to force a new sign-in,
// since `OnAppleButton` and `SetupBackEndAuthorized` both test for it.
void DeleteUserId() {
    Settings().DeleteKey(kAppleUserId);
    Settings().Save();
}

}  // namespace

void AuthManager::ConnectAppleService() {
    AppleSignIn* provided = Engine::Provided<AppleSignIn>();
    // On a platform without support `appleService` stays null, which selects the other menu and
    // makes `Apple()` throw.
    if (!provided || !provided->IsSupported()) return;

    appleService = provided;
    appleService->SetRevokedCallback([](const std::string& reason) {
        LogInfo("Received revoked callback {}", reason);
        DeleteUserId();
    });
    // The token lives outside the settings, so wiping them has to clear it separately. Subscribing
    // only after `appleService` is set keeps `Apple()` from throwing here.
    Settings().OnDeletedAll.Subscribe(this, [this] { Apple().ClearSecrets(); });
}

AppleSignIn& AuthManager::Apple() const {
    if (!appleService) throw std::logic_error("this platform has no Sign in with Apple");
    return *appleService;
}

void AuthManager::UpdateAppleService() {
    // Runs every frame on every platform, hence the null test in place of the throwing `Apple()`.
    if (appleService) appleService->Update();
}

// The Apple identity travels as the account of a guest login.
void AuthManager::OnAppleButton() {
    LoginType = login_type_guest;
    if (!Settings().HasKey(kAppleUserId)) return SignInWithAppleButtonPressed();
    SetupLoginMenuForAppleSignIn();
    CheckCredentialStatusForUserId(Settings().GetString(kAppleUserId));
}

// `std::bind_front` stores its own copy of the id, so the answer may arrive after the caller's
// string is gone.
void AuthManager::CheckCredentialStatusForUserId(const std::string& appleUserId) {
    Apple().GetCredentialState(
        appleUserId, std::bind_front(&AuthManager::OnCredentialState, Ref(this), appleUserId),
        std::bind_front(&AuthManager::OnAppleError, Ref(this), "Error while trying to get credential state"));
}

void AuthManager::OnCredentialState(const std::string& appleUserId, AppleCredentialState state) {
    switch (state) {
        case AppleCredentialState::Authorized: return OnAppleAuthorized(appleUserId, nullptr);
        case AppleCredentialState::Revoked:
        case AppleCredentialState::NotFound: return ForgetAppleUser();
        case AppleCredentialState::Transferred: return;
    }
}

void AuthManager::SignInWithAppleButtonPressed() {
    SetupLoginMenuForAppleSignIn();
    SignInWithApple();
}

void AuthManager::SignInWithApple() {
    Apple().SignIn(kScopes, std::bind_front(&AuthManager::OnSignedIn, Ref(this)),
                   std::bind_front(&AuthManager::OnAppleError, Ref(this), kSignInFailed));
}

void AuthManager::AttemptQuickLogin() {
    Apple().QuickLogin(std::bind_front(&AuthManager::OnSignedIn, Ref(this)),
                       std::bind_front(&AuthManager::OnAppleError, Ref(this), "Quick Login Failed"));
}

void AuthManager::OnSignedIn(const AppleCredential& credential) {
    // Stored before `OnAppleAuthorized`, whose path reads the id back from the settings. The user
    // of another kind of credential is no Apple user id, and storing it would make the next press
    // check it as one.
    if (credential.kind == AppleCredential::Kind::AppleId) Store(kAppleUserId, credential.user);
    OnAppleAuthorized(credential.user, &credential);
}

void AuthManager::SignInWithAppleInGame(std::function<void(const std::string&)> action) {
    const auto onCredential = [self = Ref(this), action](const AppleCredential& credential) {
        LogInfo("SignInWithAppleInGame account===={}", credential.user);
        Store(kAppleUserId, credential.user);
        self->RememberIdentityToken(credential);
        if (action) action(credential.user);
    };
    // Errors are only logged here; `OnAppleError` would bring the login menu up in the middle of
    // the game.
    Apple().SignIn(kScopes, onCredential, std::bind_front(LogAppleError, kSignInFailed));
}

void AuthManager::OnAppleAuthorized(const std::string& appleUserId, const AppleCredential* credential) {
    LogWarning("Apple User ID: {}", appleUserId);
    if (!credential) {
        LogWarning("NO CREDENTIALS RECEIVED\nProbably credential status for {} was Authorized", appleUserId);
        // A state check brings no new token, so the login relies on the one kept from an earlier
        // sign-in.
        return SetupBackEndAuthorized();
    }
    switch (credential->kind) {
        case AppleCredential::Kind::AppleId:
            RememberIdentityToken(*credential);
            // Apple sends the email and name only when the user first authorizes the app. Writing
            // them only when present keeps later sign-ins from erasing the stored ones.
            if (credential->email) Store(shell_keys::kAppleEmail, *credential->email);
            if (credential->fullName) Store(shell_keys::kAppleFullName, credential->fullName->standard);
            LogWarning("{}", DescribeAppleIdCredential(*credential));
            return SetupBackEndAuthorized();
        case AppleCredential::Kind::Password:
            LogWarning("USERNAME/PASSWORD RECEIVED (iCloud?)\n<b>Username:</b> {}", credential->user);
            return ForgetAppleUser();
        case AppleCredential::Kind::Other:
            LogWarning("Unknown credentials for user {}", credential->user);
            return ForgetAppleUser();
    }
}

void AuthManager::SetupBackEndAuthorized() {
    const std::optional<std::string> token = Apple().ReadSecret(kIdentityTokenKey);
    // Either half alone is useless: an id whose token is gone is forgotten, and the player has to
    // sign in again.
    if (!token || !Settings().HasKey(kAppleUserId)) return ForgetAppleUser();

    SdkAccount = Settings().GetString(kAppleUserId);
    AppleIdentityTokenStr = *token;
    LogWarning("storedUserIdKey={}", SdkAccount);
    OnBackEndAuthorized();
}

// The stored id is kept, so after a failed state check the next press checks the same user again.
void AuthManager::OnAppleError(std::string_view what, const AppleError& error) {
    LogAppleError(what, error);
    SetupLoginMenuForSignInWithApple();
}

void AuthManager::RememberIdentityToken(const AppleCredential& credential) {
    // A credential without a token leaves the earlier secret in place.
    if (credential.kind != AppleCredential::Kind::AppleId || !credential.identityToken) return;
    Apple().WriteSecret(kIdentityTokenKey, *credential.identityToken);
}

void AuthManager::ForgetAppleUser() {
    SetupLoginMenuForSignInWithApple();
    DeleteUserId();
}

}  // namespace qb
