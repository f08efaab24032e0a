#pragma once

#include <string>
#include <string_view>

namespace qb {

class ILoginManager {
public:
    virtual ~ILoginManager() = default;

    virtual void LoginWithFB(const std::string& accessToken, const std::string& titleId) = 0;
    virtual void UpdateName(const std::string& userName) = 0;
    virtual bool IsYou(std::string_view playFabId) const = 0;
};

// The shell has already signed the player in; the token is the player's uid.
class VantrelManager final : public ILoginManager {
public:
    void LoginWithFB(const std::string& accessToken, const std::string& titleId) override;
    void Login() {}
    void UpdateName(const std::string& userName) override;
    bool IsYou(std::string_view playFabId) const override { return playFabId == PlayFabId; }

    std::string PlayFabId;
};

}  // namespace qb
