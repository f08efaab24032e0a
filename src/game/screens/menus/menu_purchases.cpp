/*
 * Handles what the menus give for gems or for a video. Gem purchases go through Pay, which spends
 * the price or opens the gem shop and returns false, so callers must grant their goods only after
 * it returns true. Video rewards are passed to InitScript by type.
 */
#include <fmt/format.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "game/flow/level_manager.h"
#include "game/screens/ads/ads_manager.h"
#include "game/screens/economy/gem_packs.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/economy/label_number.h"
#include "game/screens/menus/animation_event_manager.h"
#include "game/screens/menus/gui_utils.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/menus/pre_failed.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr int kGameOverPrice = 12;

// Returns the label's own string by reference, so callers can assign to it as well as read it.
std::string& TextAt(const SceneObject& holder, std::string_view path) {
    return holder.Get(path).GetComponent<Label>()->text;
}

std::optional<int> NumberAt(const SceneObject& holder, std::string_view path) {
    return LabelNumber(TextAt(holder, path), path);
}

// Spends the gems, or offers the gem shop.
bool Pay(int price) {
    // Holding exactly the price is enough: a price of 12 goes through with 12 gems and fails with
    // 11.
    if (InitScript::Gems < price) {
        MenuReference::Show(MenuReference::THIS->GemsShop);
        return false;
    }
    InitScript::Instance->SpendGems(price);
    return true;
}

}  // namespace

void AnimationEventManager::ShowProducts() {
    const std::vector<GemProduct>& products = LevelManager::THIS->gemsProducts;
    for (size_t i = 0; i < products.size(); ++i) {
        // Products and slots are matched by index, so there must be a pack for each product.
        const SceneObject& slot = *GetComponent<QuillberryPacks>()->packs.at(i);
        TextAt(slot, "Count") = std::to_string(products[i].count);
        TextAt(slot, "Buy/Price") = fmt::to_string(products[i].price);
    }
}

void AnimationEventManager::BuyGems() {
    SoundBase::Play(&SoundBase::click);
    MenuReference::Show(MenuReference::THIS->GemsShop);
}

void AnimationEventManager::Buy(Ref<SceneObject> pack) {
    std::string count = TextAt(*pack, "Count");
    // Removes every "x " so that only the number is left: "x 50" becomes "50".
    for (size_t at; (at = count.find("x ")) != std::string::npos;) count.erase(at, 2);
    const std::optional<int> gems = LabelNumber(count, "gem pack's count");
    if (!gems) return;
    // Reached only with a readable count; otherwise the amount noted before stays and the menu
    // remains open.
    InitScript::waitedPurchaseGems = *gems;
    CloseMenu();
}

void AnimationEventManager::BuyLifeShop() {
    SoundBase::Play(&SoundBase::click);
    GUIUtils::THIS->BuyLifeShop();
}

void AnimationEventManager::BuyLife(Ref<SceneObject> button) {
    SoundBase::Play(&SoundBase::click);
    InitScript& economy = *InitScript::Instance;
    // The timer may have brought the last life back while the shop stood open.
    if (InitScript::lifes < economy.CapOfLife) {
        // The price charged is the one written on the button. A label that yields no number sells
        // nothing and leaves the shop open.
        const std::optional<int> price = NumberAt(*button, "Price");
        if (!price || !Pay(*price)) return;
        economy.AddLife(1);
    }
    CloseMenu();
}

void AnimationEventManager::BuyFailed(Ref<SceneObject> button) {
    // Decided has to be tested before Pay, or a press after the choice was made would cost gems
    // and bring nothing.
    if (GetComponent<PreFailed>()->Decided() || !Pay(LevelManager::THIS->FailedCost)) return;
    button->GetComponent<Button>()->interactable = false;
    GoOnFailed();
}

void AnimationEventManager::BuyBoost(BoostType boostType, int price, int count,
                                     const std::function<void()>& callback) {
    SoundBase::Play(&SoundBase::click);
    // After a failed payment no boost is added, the callback does not run and this menu stays
    // open.
    if (!Pay(price)) return;
    InitScript::Instance->BuyBoost(boostType, count);
    if (callback) callback();
    CloseMenu();
}

void AnimationEventManager::PayGameOverOffer() {
    if (!Pay(kGameOverPrice)) return;
    // Play does not go on from here directly. Resume accepts this state as well as Pause when it
    // returns the level to Playing.
    LevelManager::THIS->SetGameStatus(GameState::WaitAfterClose);
    Object().SetActive(false);
}

void AnimationEventManager::OfferVideo() {
    // The video button is looked for in two places, and a menu with neither is left alone. Where
    // there is one, it shows only if a rewarded video is ready.
    Ref<SceneObject> video = Object().Find("Image/Video");
    if (!video) video = Object().Find("Banner/Buttons/Video");
    if (!video) return;
    video->SetActive(AdsManager::THIS->GetRewardedZorvaAdsReady());
}

void AnimationEventManager::ShowAds() {
    const std::string& name = Name();
    // The continue panel earns nothing here, nor does the gem shop when CanLookVideoGem returns 0.
    if (name == "PreFailed" || (name == "GemsShop" && InitScript::CanLookVideoGem() == 0)) return;

    // The two shops fix their own reward; any other menu earns the one set in currentReward
    // beforehand.
    RewardsType reward = InitScript::Instance->currentReward;
    if (name == "GemsShop") reward = RewardsType::GetGems;
    if (name == "LiveShop") reward = RewardsType::GetLifes;
    InitScript::Instance->EarnByVideo(reward);
    CloseMenu();
}

void AnimationEventManager::VideoPlay() {
    InitScript::Instance->EarnByVideo(RewardsType::VideoPlay);
}

}  // namespace qb
