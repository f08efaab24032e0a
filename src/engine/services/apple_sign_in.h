#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// One name in each of the platform's styles.
struct PersonName {
    std::string standard, brief, medium, full, abbreviated;
};

struct AppleCredential {
    enum class Kind { AppleId, Password, Other };
    enum class RealUserStatus { Unsupported, Unknown, LikelyReal };

    Kind kind = Kind::AppleId;
    std::string user;

    // The rest is for an Apple ID only. E-mail and name come once, with the user's first sign-up.
    RealUserStatus realUserStatus = RealUserStatus::Unknown;
    std::optional<std::string> identityToken, authorizationCode, state, email;
    std::optional<std::vector<std::string>> authorizedScopes;
    std::optional<PersonName> fullName, phoneticName;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

struct AppleError {
    enum class Code { Unknown, Canceled, InvalidResponse, NotHandled, Failed };

    Code code = Code::Unknown;
    std::string description;
};

struct AppleScopes {
    bool fullName = false;
    bool email = false;
};

// Sign in with Apple, and the platform's safe place for the secrets that it yields.
// The wiring hands it over with `Engine::Provide`.
class AppleSignIn {
public:
    using OnCredential = std::function<void(const AppleCredential&)>;
    using OnState = std::function<void(AppleCredentialState)>;
    using OnError = std::function<void(const AppleError&)>;
    using OnRevoked = std::function<void(const std::string&)>;

    virtual ~AppleSignIn() = default;

    // Where this is false, nothing else may be asked.
    virtual bool IsSupported() const = 0;

    // Every callback comes from a later `Update`.
    virtual void Update() = 0;
    virtual void GetCredentialState(const std::string& userId, OnState onState, OnError onError) = 0;
    virtual void SignIn(AppleScopes scopes, OnCredential onCredential, OnError onError) = 0;
    virtual void QuickLogin(OnCredential onCredential, OnError onError) = 0;
    virtual void SetRevokedCallback(OnRevoked onRevoked) = 0;

    virtual std::optional<std::string> ReadSecret(std::string_view key) const = 0;
    virtual void WriteSecret(std::string_view key, std::string_view secret) = 0;
    virtual void ClearSecrets() = 0;
};

}  // namespace qb
