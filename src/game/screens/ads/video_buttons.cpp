/*
 * Runs two kinds of video button. ShowAdsByButton listens for the end of a rewarded video from its
 * press until one is watched through, then raises its own event. VideoButtonMap starts hidden,
 * appears after a delay if the free-gems video is on offer, and leaves the payment to InitScript.
 */
#include "game/screens/ads/video_buttons.h"

#include "engine/animation/animator.h"
#include "engine/resources/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/screens/ads/ads_manager.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/online/server_time.h"

namespace qb {
namespace {

constexpr float kPrepareDelay = 2;

}  // namespace

void ShowAdsByButton::Describe(Fields& fields) {
    fields("OnRewaredeShown", OnRewaredeShown);
    fields("checkRewardedAvailable", checkRewardedAvailable);
    fields.Operation("ShowRewardedAd", this, &ShowAdsByButton::ShowRewardedAd);
}

void ShowAdsByButton::OnEnable() {
    SetVisible(true);
    // The wait applies only to a button whose first bound operation is this video; with any other
    // the button stays visible.
    if (checkRewardedAvailable && GetComponent<Button>()->FirstOperation() == "ShowRewardedAd") {
        StartRoutine(ShowWhenReady());
    }
}

Routine ShowAdsByButton::ShowWhenReady() {
    SetVisible(false);
    // The button can be enabled before the manager exists, so the pointer is tested on each check.
    co_await WaitUntil([] { return AdsManager::THIS && AdsManager::THIS->GetRewardedZorvaAdsReady(); });
    SetVisible(true);
}

void ShowAdsByButton::SetVisible(bool visible) {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    // A button without a canvas group stays visible throughout.
    if (!group) return;
    group->alpha = visible ? 1 : 0;
    // A transparent group would still catch presses, so raycasts are switched along with the
    // alpha.
    group->blocksRaycasts = visible;
}

void ShowAdsByButton::ShowRewardedAd() {
    // Dropping the earlier subscription first keeps it to one. A skipped video raises no event and
    // leaves it in place, and a second press would otherwise grant twice.
    AdsManager::OnRewardedShown.Unsubscribe(this);
    AdsManager::OnRewardedShown.Subscribe(this, &ShowAdsByButton::OnRewardedShown);
    AdsManager::THIS->ShowRewardedAds();
}

void ShowAdsByButton::OnRewardedShown() {
    // The subscription ends here so that a later video, started by another button, does not grant
    // this one's reward again.
    AdsManager::OnRewardedShown.Unsubscribe(this);
    OnRewaredeShown.Raise();
}

void VideoButtonMap::Describe(Fields& fields) {
    fields("anim", anim);
    fields("button", button);
    fields.Operation("ShowVideoAds", this, &VideoButtonMap::ShowVideoAds);
    fields.Operation("Hide", this, &VideoButtonMap::Hide);
}

void VideoButtonMap::OnEnable() {
    Hide();
    // Hide only stops presses; this takes the button off the screen until ShowButton brings it
    // back.
    button->Object().SetActive(false);
    StartRoutine(PrepareLater());
}

Routine VideoButtonMap::PrepareLater() {
    co_await Seconds(kPrepareDelay);
    Prepare();
}

// Only while the free-gems video is on offer: otherwise each press would pay without the hours between.
void VideoButtonMap::Prepare() {
    // The offer is looked at only once the server's date has arrived.
    if (ServerTime::THIS->dateReceived && InitScript::CanLookVideoGem() != 0) ShowButton();
}

void VideoButtonMap::OnUpdate() {
    // Checked every frame, so the button goes as soon as the offer ends. Nothing here brings it
    // back when the offer returns; that takes another Prepare or ShowButton.
    if (InitScript::CanLookVideoGem() == 0) button->Object().SetActive(false);
}

void VideoButtonMap::ShowButton() {
    button->Object().SetActive(true);
    button->interactable = true;
    anim->SetTrigger("show");
}

void VideoButtonMap::ShowVideoAds() {
    InitScript::Instance->EarnByVideo(RewardsType::GetGems);
}

void VideoButtonMap::Hide() {
    button->interactable = false;
}

}  // namespace qb
