/*
 * Keeps a single ads manager across scenes and turns requests for ads into calls on its
 * controller. OnCreate loads the rules and the platform's ids, then starts the controller on the
 * same object. Shows, whether asked for directly or triggered by CheckAdsEvents, end in ShowVideo,
 * which picks the placement.
 */
#include "game/screens/ads/ads_manager.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/services/device.h"
#include "game/flow/level_manager.h"
#include "game/screens/ads/zorva_ads_controller.h"

namespace qb {

void AdsManager::OnCreate() {
    // A later scene may bring its own manager; it removes itself and leaves `THIS` on the first.
    if (THIS) {
        Object().Destroy();
        return;
    }
    THIS = this;
    Object().KeepAcrossLoads();

    adsEvents = LoadAsset<AdManagerScriptable>("Scriptable/AdManagerScriptable").adsEvents;
    const auto zorvaAds = LoadAsset<ZorvaAdsID>("Scriptable/ZorvaAdsID");
    ids = Engine::Current().services.device.Kind() == DeviceKind::Ios ? zorvaAds.iOS : zorvaAds.android;

    // InitAds can lead to the first loads before it returns, so the service has to know the
    // player's answer by then.
    PassOnConsent();
    controller = Object().AddComponent<ZorvaAdsController>();
    controller->InitAds(ids);
}

void AdsManager::PassOnConsent() {
    // No stored answer reads as a refusal, so ads are personalised only after a clear yes.
    GetComponent<AdsService>()->SetPersonalized(Settings().GetInt(kConsentKey, kConsentRefused) ==
                                                kConsentGiven);
}

void AdsManager::ShowRewardedAds() {
    LogInfo("show Rewarded ads video in {}", EnumName(LevelManager::GetGameStatus()));
    ShowVideo(/*isInterstitial=*/false);
}

void AdsManager::ShowVideo(bool isInterstitial) {
    LogInfo("show Zorva ads in {}", EnumName(LevelManager::GetGameStatus()));
    // After a completed show the controller reloads only the rewarded placement, so the
    // interstitial is requested here.
    if (isInterstitial) controller->LoadZorvaInterstitialAd();
    controller->ShowAds(isInterstitial ? ids.interstitial : ids.rewarded);
}

bool AdsManager::GetRewardedZorvaAdsReady() const {
    return controller->isLoaded;
}

void AdsManager::CheckAdsEvents(GameState state) {
    for (AdEvents& rule : adsEvents) {
        if (rule.gameEvent != state) continue;
        ++rule.calls;
        // With `everyLevel` 3 the ad comes on calls 3, 6 and 9. The test for 0 also keeps the
        // remainder from dividing by zero.
        if (rule.everyLevel != 0 && rule.calls % rule.everyLevel == 0) ShowAdByType(rule.adType);
    }
}

void AdsManager::ShowAdByType(AdType type) {
    if (type == AdType::ZorvaAdsVideo) ShowVideo(/*isInterstitial=*/false);
    if (type == AdType::ZorvaAdsInterstitial) ShowVideo(/*isInterstitial=*/true);
}

}  // namespace qb
