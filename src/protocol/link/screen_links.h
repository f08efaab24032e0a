#pragma once

#include <string>

// What the shell asks of the game's screens. A component takes a role by deriving from its interface, and
// the shell finds it in the scene. Where nobody has the role, only the player's records change.
namespace qb {

// Told after the player's flags were replaced.
class FreeAdsListener {
public:
    virtual ~FreeAdsListener() = default;
    virtual void CheckFreeAds() = 0;
};

// Told once for each arrival of the player's records, and never before its first frame. Records that
// arrive while there is no listener wait for one.
class LoginListener {
public:
    virtual ~LoginListener() = default;
    virtual void LoginWithFB(const std::string& uid) = 0;
};

// Told, even while hidden, after a granted daily award was marked in the flags.
class DailyAwardListener {
public:
    virtual ~DailyAwardListener() = default;
    virtual void OkSuccess(bool video) = 0;
};

// Told, even while hidden, how a redeem code fared.
class RedeemListener {
public:
    virtual ~RedeemListener() = default;
    virtual void ShowMessage(bool success) = 0;
};

}  // namespace qb
