#pragma once

#include "engine/scene/component.h"
#include "game/screens/ads/ads_settings.h"

namespace qb {

class ZorvaAdsController;

// The screens' one way to video ads. The ads service is a component on the same object, and the first such
// object outlives scene loads.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> THIS;
    // A video was watched to its end.
    static inline Event<> OnRewardedShown;

    // Watching it to the end pays the economy holder's `currentReward`.
    void ShowRewardedAds();
    void ShowVideo(bool isInterstitial);
    bool GetRewardedZorvaAdsReady() const;

    // Counts one occurrence of the state, and shows the ads whose turn it is.
    void CheckAdsEvents(GameState state);
    void ShowAdByType(AdType type);

    // Tells the ads service the stored answer on personalised ads.
    void PassOnConsent();

    std::vector<AdEvents> adsEvents;

private:
    void OnCreate() override;

    AdIds ids;
    Ref<ZorvaAdsController> controller;
};

}  // namespace qb
