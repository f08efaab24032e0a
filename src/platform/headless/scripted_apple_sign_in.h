#pragma once

#include <map>

#include "engine/services/apple_sign_in.h"

namespace qb::platform {

// Answers each request at the next update, with what its fields held when it was asked.
class ScriptedAppleSignIn final : public AppleSignIn {
public:
    bool IsSupported() const override { return true; }

    void Update() override;
    void GetCredentialState(const std::string& userId, OnState onState, OnError onError) override;
    void SignIn(AppleScopes scopes, OnCredential onCredential, OnError onError) override;
    void QuickLogin(OnCredential onCredential, OnError onError) override;
    void SetRevokedCallback(OnRevoked callback) override { onRevoked = std::move(callback); }

    std::optional<std::string> ReadSecret(std::string_view key) const override;
    void WriteSecret(std::string_view key, std::string_view secret) override;
    void ClearSecrets() override { secrets.clear(); }

    void Revoke(std::string reason);

    // What the service says. An error takes the place of either answer.
    AppleCredential credential;
    AppleCredentialState state = AppleCredentialState::Authorized;
    std::optional<AppleError> error;

    // What it was asked.
    std::vector<AppleScopes> signIns;
    std::vector<std::string> checkedUsers;

private:
    void Answer(std::function<void()> succeed, OnError onError);

    std::vector<std::function<void()>> pending;
    OnRevoked onRevoked;
    std::map<std::string, std::string, std::less<>> secrets;
};

}  // namespace qb::platform
