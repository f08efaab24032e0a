/*
 * Plays a timed clip in place of a network's video and reports it through the usual listener
 * calls. Initialize has to come first, because it stores the listener that the other methods call.
 * Load marks a placement as ready, Show uses up that mark, and Play runs the clip and reports how
 * it ended.
 */
#include "game/screens/ads/house_ads.h"

#include "engine/resources/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace qb {

void HouseAds::Describe(Fields& fields) {
    fields("clip", clip);
    fields("countdown", countdown);
    fields("progress", progress);
    fields("seconds", seconds);
    fields.Operation("Skip", this, &HouseAds::Skip);
}

void HouseAds::Initialize(const std::string&, AdsListener& newListener) {
    listener = &newListener;
    // The listener is called before Initialize returns and may call Load from there, so the
    // pointer is set first.
    listener->OnInitializationComplete();
}

void HouseAds::Load(const std::string& placementId) {
    loaded.insert(placementId);
    listener->OnZorvaAdsAdLoaded(placementId);
}

void HouseAds::Show(const std::string& placementId) {
    // This test comes before the erase, so a show refused here keeps its placement loaded.
    if (clip->ActiveSelf()) {
        listener->OnZorvaAdsShowFailure(placementId, {"AlreadyShowing", "another clip is playing"});
    } else if (loaded.erase(placementId) == 0) {
        listener->OnZorvaAdsShowFailure(placementId, {"NotReady", "the placement is not loaded"});
    } else {
        StartRoutine(Play(placementId));
    }
}

// The id is taken by value because the routine runs on after Show, and its reference, are gone.
Routine HouseAds::Play(std::string placementId) {
    const float scaleBefore = Time::Scale();
    Time::SetScale(0);
    skipped = false;
    clip->SetActive(true);
    listener->OnZorvaAdsShowStart(placementId);

    // Game time is stopped, so only unscaled time moves the clip on. With 5 seconds and 4.2
    // played, the label reads 1 and the bar stands at 0.84.
    for (float played = 0; played < seconds && !skipped; played += Time::UnscaledDelta()) {
        countdown->text = std::to_string(static_cast<int>(std::ceil(seconds - played)));
        progress->fillAmount = played / seconds;
        co_await NextFrame();
    }

    clip->SetActive(false);
    // The earlier scale comes back, not 1, so a game that was already paused stays paused. The
    // clip is hidden and time restored before the listener hears of the end.
    Time::SetScale(scaleBefore);
    listener->OnZorvaAdsShowComplete(placementId, skipped ? AdCompletion::Skipped : AdCompletion::Completed);
}

}  // namespace qb
