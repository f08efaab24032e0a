/*
 * Binds the ad rules and the ids of both platforms to the names their assets use. Those names are
 * the link to the data, so a member can be renamed freely but its string cannot.
 */
#include "game/screens/ads/ads_settings.h"

#include "engine/resources/fields.h"

namespace qb {

void AdEvents::Describe(Fields& fields) {
    fields("gameEvent", gameEvent);
    fields("adType", adType);
    fields("everyLevel", everyLevel);
}

void AdManagerScriptable::Describe(Fields& fields) {
    fields("adsEvents", adsEvents);
}

void ZorvaAdsID::Describe(Fields& fields) {
    fields("androidID", android.game);
    fields("zorvaRewardedAndroid", android.rewarded);
    fields("zorvaInterstitialAndroid", android.interstitial);
    fields("iOSID", iOS.game);
    fields("zorvaRewardediOS", iOS.rewarded);
    fields("zorvaInterstitialiOS", iOS.interstitial);
}

}  // namespace qb
