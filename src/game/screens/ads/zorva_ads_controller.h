#pragma once

#include "engine/scene/component.h"
#include "engine/services/ads.h"
#include "game/screens/ads/ads_settings.h"

namespace qb {

// Talks to the ads service on its object: keeps a video loaded, and pays for one that was watched to the end.
class ZorvaAdsController : public Component, private AdsListener {
public:
    void InitAds(AdIds platformIds);
    void LoadZorvaRewardedAd() { service->Load(ids.rewarded); }
    void LoadZorvaInterstitialAd() { service->Load(ids.interstitial); }
    void ShowAds(const std::string& placementId) { service->Show(placementId); }

    // The last load of either placement succeeded, and nothing was shown or has failed since.
    bool isLoaded = false;

private:
    void OnInitializationComplete() override;
    void OnInitializationFailed(const AdError& error) override;
    void OnZorvaAdsAdLoaded(const std::string& placementId) override;
    void OnZorvaAdsFailedToLoad(const std::string& placementId, const AdError& error) override;
    void OnZorvaAdsShowStart(const std::string& placementId) override;
    void OnZorvaAdsShowClick(const std::string& placementId) override;
    void OnZorvaAdsShowComplete(const std::string& placementId, AdCompletion completionState) override;
    void OnZorvaAdsShowFailure(const std::string& placementId, const AdError& error) override;

    Ref<AdsService> service;
    AdIds ids;
};

}  // namespace qb
