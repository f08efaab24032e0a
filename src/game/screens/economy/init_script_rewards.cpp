/*
 * Pays what the player earns by a video, or at once while ad-free days are left. EarnByVideo notes
 * the reward in `currentReward` and ShowReward takes it from there, so the note must stay
 * untouched while the video runs. Paying adds to a balance, starts a spin or a level, or sends a
 * request to the shell.
 */
#include "engine/engine.h"
#include "engine/ui/graphics/label.h"
#include "game/flow/level_manager.h"
#include "game/screens/ads/ads_manager.h"
#include "game/screens/economy/economy_keys.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/economy/reward_icon.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/menus/animation_event_manager.h"
#include "game/screens/menus/gui_utils.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/rewards/bonus_spin.h"
#include "game/screens/timers/gems_add_counter.h"
#include "protocol/link/shell_link.h"

namespace qb {
namespace {

constexpr int kFreeAdsText = 105;

int FreeAdsDays() {
    const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>();
    // Without a shell link in the scene there are no ad-free days, and the video has to be
    // watched.
    return shell ? shell->FreeAdsDays() : 0;
}

void ShowRewardPopup(int icon) {
    SceneObject& popup = *MenuReference::THIS->Reward;
    RewardIcon& reward = *popup.GetComponent<RewardIcon>();
    // The icon is set before the popup is activated, so it does not open with the one from the
    // reward before.
    reward.SetIconSprite(icon);
    popup.SetActive(true);
}

void Close(const SceneObject& menu) {
    menu.GetComponent<AnimationEventManager>()->CloseMenu();
}

}  // namespace

void InitScript::SetCanLookVideoGem(int value) {
    canLookVideoGem = value;
    Settings().SetInt(economy_keys::kCanLookVideoGem, value);
    Settings().Save();
    // The value is stored even in a scene that has no counter to reset.
    if (const auto timer = Scene::FindFirst<GemsSAddCounter>(); timer && value == 0) timer->ResetTimer();
}

void InitScript::EarnByVideo(RewardsType reward) {
    // Noted before either path, because ShowReward takes no argument and reads it from here.
    currentReward = reward;
    if (FreeAdsDays() > 0) {
        ShowReward();
    } else {
        AdsManager::THIS->ShowRewardedAds();
    }
}

void InitScript::ShowReward() {
    const MenuReference& menus = *MenuReference::THIS;
    // Taking the reward also clears it, so a second call for the same video ends in the NONE case
    // and pays nothing.
    switch (std::exchange(currentReward, RewardsType::NONE)) {
        case RewardsType::GetLifes:
            ShowRewardPopup(RewardIcon::kLife);
            AddLife(1);
            Close(*menus.LiveShop);
            break;
        case RewardsType::GetGems:
            ShowGemsReward(rewardedGems);
            Close(*menus.GemsShop);
            // Withdraws the offer and restarts its timer, so the next free video has to be waited
            // for.
            SetCanLookVideoGem(0);
            break;
        case RewardsType::FreeAction: menus.BonusSpin->GetComponent<BonusSpin>()->StartSpin(); break;
        case RewardsType::VideoPlay:
            // Set before StartGame, so the bonus is already noted when the game starts.
            LevelManager::THIS->BoostColorfullBombVideo = 1;
            GUIUtils::THIS->StartGame();
            Close(*menus.MenuPlay);
            break;
        case RewardsType::DailyReward:
            // Nothing is added to a balance here; the award is only requested through the shell
            // link.
            if (const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>())
                shell->SendProtoSevenDailyAwardReq(true);
            break;
        // GetGoOn is cleared like the others but has no payment in this method.
        case RewardsType::GetGoOn:
        case RewardsType::NONE: break;
    }
}

void InitScript::ShowGemsReward(int amount) {
    ShowRewardPopup(RewardIcon::kGems);
    MenuReference::THIS->Reward->GetComponent<RewardIcon>()->ShowAmount(amount);
    // AddGems stores the new balance: 10 gems and a reward of 25 make 35.
    AddGems(amount);
}

// Runs at creation and again after a change of language, because the label holds text already
// formatted for one language. A scene without the label's holder is left alone.
void InitScript::CheckFreeAds() {
    if (!FreeAds) return;
    const int days = FreeAdsDays();
    FreeAds->Get("AdTime").GetComponent<Label>()->text = LocalizationManager::Format(kFreeAdsText, "", days);
}

}  // namespace qb
