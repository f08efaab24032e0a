#pragma once

#include <string>
#include <string_view>
#include <vector>

class client_scatter_data;
class client_set_data;
class entity_feature;
enum LEVEL_STATE : int;

namespace qb {

// The level in play, as the level report tells it.
struct LevelReport {
    int level = 0;
    int star = 0;
    int score = 0;
    int star1 = 0, star2 = 0, star3 = 0;
    int limitType = 0;  // 0 moves, 1 seconds
    int limit = 0;
};

// What the game asks of the shell. `Scene::FindFirst<ShellLink>()` finds it; in a run without a shell, such
// as the playtest, that is empty and the game behaves as if offline.
class ShellLink {
public:
    virtual ~ShellLink() = default;

    // Connected, with the player's records in. While this is false, whatever is sent is dropped.
    virtual bool IsPlaying() const = 0;
    // Disconnects and returns to the login scene.
    virtual void OnLogout() = 0;

    // The player's records: empty until the login fills them. Their classes are in "publicbase.pb.h".
    virtual entity_feature& Feature() = 0;
    virtual client_set_data& SetData() = 0;
    virtual const client_scatter_data& ScatterData() const = 0;
    // One field of `ScatterData`, for the many callers that need no more.
    virtual int FreeAdsDays() const = 0;

    // Sends `SetData` whole.
    virtual void SendProtoClientSettingRpt() = 0;
    virtual void SendProtoGuideIdRpt(LEVEL_STATE state, const std::string& consume,
                                     const LevelReport& level) = 0;
    virtual void SendProtoSevenDailyAwardReq(bool video) = 0;
    virtual void SendProtoCdkeyExchangeReq(const std::string& cdkey) = 0;
    // On success the shell clears the settings store and quits.
    virtual void SendProtoDeleteAccountReq() = 0;
};

// The shell's keys in the settings store.
namespace shell_keys {

inline constexpr std::string_view kGuestLoginAccount = "GuestLoginAccount";
inline constexpr std::string_view kDeviceId = "DeviceId";
inline constexpr std::string_view kSaveLanguageType = "SaveLanguageType";
inline constexpr std::string_view kCodeVersion = "CodeVersion";
inline constexpr std::string_view kTapTapAccount = "TapTapAccount";
inline constexpr std::string_view kAppleUserId = "AppleUserId";
inline constexpr std::string_view kAppleEmail = "AppleEmail";
inline constexpr std::string_view kAppleFullName = "AppleFullName";

// What a wipe must keep so that the player stays the same player.
inline std::vector<std::string_view> All() {
    return {kGuestLoginAccount, kDeviceId,    kSaveLanguageType, kCodeVersion,
            kTapTapAccount,     kAppleUserId, kAppleEmail,       kAppleFullName};
}

}  // namespace shell_keys

}  // namespace qb
