#pragma once

#include "engine/scene/component.h"
#include "game/screens/economy/boost_type.h"

namespace qb {

// The controller on every menu. What it does depends on its object's name, and it reaches the menu's parts
// by their paths. The menu's buttons and its animation call the operations.
class AnimationEventManager : public Component {
public:
    void Describe(Fields& fields) override;

    // --- Opening and closing: animation_event_manager.cpp

    // The menu's animation has played.
    void OnFinished();
    // Also does what leaving this menu means: "Settings" gives up the level, or logs out on the map.
    void CloseMenu();
    void ShowGameOver();
    void BackToMap();
    // Holds the continue panel's animation until the player has chosen.
    void WaitForGiveUp();
    void SwishSound();

    // --- Buttons: menu_actions.cpp

    void Play();
    void Next();
    void Again();
    void PlayTutorial();
    void GoOnFailed();
    void GiveUp();
    void GoRate();
    void Info();
    void SetPanel();
    void OpneMenu(Ref<SceneObject> menu);
    void ShowInfo();

    // --- Gems and videos: menu_purchases.cpp. Too few gems open the gem shop and change nothing.

    void BuyGems();
    // Only notes the pack: there are no payments.
    void Buy(Ref<SceneObject> pack);
    void BuyLifeShop();
    void BuyLife(Ref<SceneObject> button);
    void BuyFailed(Ref<SceneObject> button);
    void BuyBoost(BoostType boostType, int price, int count, const std::function<void()>& callback);
    void ShowAds();
    void VideoPlay();

    // --- Switches, each given its "Off" marker: menu_switches.cpp

    void SoundOff(Ref<SceneObject> off);
    void MusicOff(Ref<SceneObject> off);
    void HapticOff(Ref<SceneObject> off);

    // --- Results: menu_results.cpp

    void TargetCheck(bool check, int n);

private:
    void OnEnable() override;
    void OnUpdate() override;

    void ResetBoosts();
    void BeginLevel();
    void PauseLevel();
    void LeaveCompleteMenu();
    void LeaveSettings();

    void Resume();
    void PayGameOverOffer();
    void ShowProducts();
    void OfferVideo();

    void ShowAudioSwitches(const SceneObject& holder);
    void ShowHapticSwitch(const SceneObject& holder);

    void ClearResults();
    Routine MenuComplete();
    Routine MenuCompleteScoring();
};

}  // namespace qb
