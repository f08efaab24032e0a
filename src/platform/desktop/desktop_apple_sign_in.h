/*
 * Reports Apple sign-in as unsupported and does nothing else: requests return without calling
 * their callbacks, and secrets read as absent even after a write.
 */
#pragma once

#include "engine/services/apple_sign_in.h"

namespace qb::platform {

// A desktop has no Sign in with Apple.
class DesktopAppleSignIn final : public AppleSignIn {
public:
    bool IsSupported() const override { return false; }

    void Update() override {}
    // A caller that waits for either callback would wait forever, so IsSupported has to be asked
    // first.
    void GetCredentialState(const std::string&, OnState, OnError) override {}
    void SignIn(AppleScopes, OnCredential, OnError) override {}
    void QuickLogin(OnCredential, OnError) override {}
    void SetRevokedCallback(OnRevoked) override {}

    std::optional<std::string> ReadSecret(std::string_view) const override { return std::nullopt; }
    void WriteSecret(std::string_view, std::string_view) override {}
    void ClearSecrets() override {}
};

}  // namespace qb::platform
