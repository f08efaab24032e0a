/*
 * Listens to the ads service and passes its results on to the game. InitAds registers the
 * controller as listener, and a successful start loads both placements. A video watched to its end
 * raises the shared event and pays the reward, and the next rewarded ad is then requested. The
 * callbacks keep `isLoaded` up to date, which the ads manager reports as readiness.
 */
#include "game/screens/ads/zorva_ads_controller.h"

#include "engine/base/log.h"
#include "game/screens/ads/ads_manager.h"
#include "game/screens/economy/init_script.h"

namespace qb {

void ZorvaAdsController::InitAds(AdIds platformIds) {
    // Ids and service are set before Initialize, since a service may report completion, and so
    // start the loads, before that call returns.
    ids = std::move(platformIds);
    service = GetComponent<AdsService>();
    service->Initialize(ids.game, *this);
}

void ZorvaAdsController::OnInitializationComplete() {
    LogInfo("OnInitializationComplete!");
    LoadZorvaRewardedAd();
    LoadZorvaInterstitialAd();
}

void ZorvaAdsController::OnInitializationFailed(const AdError& error) {
    // A failed start is only logged; no load or new attempt follows from here.
    isLoaded = false;
    LogInfo("Zorva Ads Initialization Failed: {} - {}", error.name, error.message);
}

void ZorvaAdsController::OnZorvaAdsAdLoaded(const std::string& placementId) {
    isLoaded = true;
    LogInfo("OnZorvaAdsAdLoaded!  placementId = {}", placementId);
}

void ZorvaAdsController::OnZorvaAdsFailedToLoad(const std::string& placementId, const AdError& error) {
    isLoaded = false;
    LogInfo("Ad {} failed to load: {} - {}", placementId, error.name, error.message);
}

void ZorvaAdsController::OnZorvaAdsShowStart(const std::string& placementId) {
    LogInfo("OnZorvaAdsShowStart!  placementId = {}", placementId);
}

void ZorvaAdsController::OnZorvaAdsShowClick(const std::string& placementId) {
    LogInfo("OnZorvaAdsShowClick!  placementId = {}", placementId);
}

void ZorvaAdsController::OnZorvaAdsShowComplete(const std::string& placementId,
                                                AdCompletion completionState) {
    // The shown ad is used up. The flag must fall before the load at the end, because a service
    // may finish loading within that call and set it to true again.
    isLoaded = false;
    // A skipped video raises no event and pays nothing, but the next one is still loaded.
    if (completionState == AdCompletion::Completed) {
        LogInfo("OnZorvaAdsShowComplete!  placementId = {}", placementId);
        // Buttons waiting on the event grant their rewards first, then the economy holder pays its
        // own.
        AdsManager::OnRewardedShown.Raise();
        // A video can outlast the game scene.
        if (InitScript::Instance) InitScript::Instance->ShowReward();
    }
    LoadZorvaRewardedAd();
}

void ZorvaAdsController::OnZorvaAdsShowFailure(const std::string& placementId, const AdError& error) {
    // Unlike a completed show, a failed one requests no new load here.
    isLoaded = false;
    LogInfo("Ad {} failed to show: {} - {}", placementId, error.name, error.message);
}

}  // namespace qb
