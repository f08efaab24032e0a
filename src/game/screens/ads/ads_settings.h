#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/flow/game_state.h"

namespace qb {

class Fields;

// The settings key of the player's answer on personalised ads. It has no value until they were asked.
inline constexpr std::string_view kConsentKey = "npa";
inline constexpr int kConsentGiven = 0;
inline constexpr int kConsentRefused = 1;

// Only the two Zorva kinds show anything.
enum class AdType {
    AdmobInterstitial,
    ZorvaAdsVideo,
    ZorvaAdsInterstitial,
    ChartboostInterstitial,
    Appodeal
};

// A rule: an ad on every n-th occurrence of a level state.
struct AdEvents {
    void Describe(Fields& fields);

    GameState gameEvent = GameState::Map;
    AdType adType = AdType::AdmobInterstitial;
    int everyLevel = 0;  // 0 never fires
    int calls = 0;       // occurrences so far; not saved
};

// The asset "Scriptable/AdManagerScriptable".
struct AdManagerScriptable {
    void Describe(Fields& fields);

    std::vector<AdEvents> adsEvents;
};

// What the ads service calls the game and its two placements on one platform.
struct AdIds {
    std::string game, rewarded, interstitial;
};

// The asset "Scriptable/ZorvaAdsID".
struct ZorvaAdsID {
    void Describe(Fields& fields);

    AdIds android, iOS;
};

}  // namespace qb
