/*
 * Turns each request into a ready-made call and queues it, so that no callback runs inside the
 * request itself. `Update` delivers the queue. Credential checks, sign-ins and revocations share
 * it and arrive in the order they were made, while secrets are read and written at once.
 */
#include "platform/headless/scripted_apple_sign_in.h"

#include <utility>

namespace qb::platform {

void ScriptedAppleSignIn::Update() {
    // The queue is emptied before the first call, so a request made from a callback waits for the
    // next update and does not disturb this loop.
    for (const auto& deliver : std::exchange(pending, {})) deliver();
}

void ScriptedAppleSignIn::GetCredentialState(const std::string& userId, OnState onState, OnError onError) {
    checkedUsers.push_back(userId);
    Answer(std::bind_front(std::move(onState), state), std::move(onError));
}

void ScriptedAppleSignIn::SignIn(AppleScopes scopes, OnCredential onCredential, OnError onError) {
    signIns.push_back(scopes);
    QuickLogin(std::move(onCredential), std::move(onError));
}

void ScriptedAppleSignIn::QuickLogin(OnCredential onCredential, OnError onError) {
    Answer(std::bind_front(std::move(onCredential), credential), std::move(onError));
}

std::optional<std::string> ScriptedAppleSignIn::ReadSecret(std::string_view key) const {
    const auto entry = secrets.find(key);
    if (entry == secrets.end()) return std::nullopt;
    return entry->second;
}

void ScriptedAppleSignIn::WriteSecret(std::string_view key, std::string_view secret) {
    secrets[std::string(key)] = secret;
}

void ScriptedAppleSignIn::Revoke(std::string reason) {
    // The callback is copied now: setting another one before the update does not redirect this
    // revocation.
    if (onRevoked) pending.emplace_back(std::bind_front(onRevoked, std::move(reason)));
}

void ScriptedAppleSignIn::Answer(std::function<void()> succeed, OnError onError) {
    if (error) {
        pending.emplace_back(std::bind_front(std::move(onError), *error));
    } else {
        pending.push_back(std::move(succeed));
    }
}

}  // namespace qb::platform
