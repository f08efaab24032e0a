/*
 * Runs a prize wheel from payment to reward. Enabling the window resets it and shows the price,
 * which the buy button then either charges in gems or, when free, replaces with a rewarded video.
 * A spin is a routine that only moves the phase along; the physics step reads that phase and
 * drives or brakes the wheel. When the time is up, the sector standing highest is paid out and the
 * window hides itself.
 */
#include "game/screens/rewards/bonus_spin.h"

#include <limits>

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/resources/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/economy/reward_icon.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/rewards/reward_wheel.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr float kMostExtraSeconds = 2;
constexpr float kRunOutSeconds = 3;
constexpr float kBrake = 1;  // degrees per second², on top of the wheel's own drag
constexpr int kFreeText = 16;

}  // namespace

void BonusSpin::Describe(Fields& fields) {
    fields("wheel", wheel);
    fields("velocity", velocity);
    fields("stoptime", stoptime);
    fields("boosts", boosts);
    fields("spinPrice", spinPrice);
    fields("buyButton", buyButton);
    fields("closeButton", closeButton);
    fields("priceButton", priceButton);
    fields("coins", coins);
    fields("rewardWindow", rewardWindow);
    fields("OnSpin", OnSpin);
    fields.Operation("BuyStartSpin", this, &BonusSpin::BuyStartSpin);
}

void BonusSpin::OnEnable() {
    phase = Phase::Idle;
    buyButton->interactable = true;
    closeButton->interactable = true;

    const std::optional<int> price = Price();
    priceButton->text = price ? std::to_string(*price) : LocalizationManager::GetText(kFreeText, "Free");
    coins->SetActive(price.has_value());
    // The price stands beside its gem; "Free" has no gem and keeps the middle.
    const Ref<RectTransform> label = priceButton->GetComponent<RectTransform>();
    // Remembered once, since the next line moves the label; reading it again after a free spin
    // would give the middle.
    if (!pricePlace) pricePlace = label->AnchoredPosition();
    label->SetAnchoredPosition(price ? *pricePlace : Vec2(0, pricePlace->y));
}

std::optional<int> BonusSpin::Price() const {
    // The count of spins picks the price, and the last price holds from then on: with four
    // entries, 1 spin reads entry 1 and 9 spins read entry 3. Entry 0 is never read, as no spins
    // yet means free; an empty list gives -1 and is free too.
    const int entry = std::min(Settings().GetInt(kSpinsKey), static_cast<int>(spinPrice.size()) - 1);
    if (entry < 1) return std::nullopt;
    return spinPrice[entry];
}

void BonusSpin::BuyStartSpin() {
    // Blocks a second press. Here only a lack of gems releases the button again; otherwise the
    // next OnEnable does.
    buyButton->interactable = false;
    // The text on the button decides, so the player is charged exactly the price that was shown.
    if (priceButton->text == LocalizationManager::GetText(kFreeText, "Free")) {
        InitScript::Instance->EarnByVideo(RewardsType::FreeAction);
        return;
    }
    const int price = std::stoi(priceButton->text);
    if (InitScript::Gems >= price) {
        InitScript::Instance->SpendGems(price);
        StartSpin();
    } else {
        buyButton->interactable = true;
        MenuReference::Show(MenuReference::THIS->GemsShop);
    }
}

void BonusSpin::StartSpin() {
    // The phase check keeps a second spin from starting while one is running.
    if (phase == Phase::Idle && Object().Active()) StartRoutine(Spin());
}

Routine BonusSpin::Spin() {
    closeButton->interactable = false;
    // A damaged count at the top of the range stays there, where it would wrap round to free spins.
    const int spins = Settings().GetInt(kSpinsKey);
    // Counted at the start, so a spin that is cut short still raises the next price.
    Settings().SetInt(kSpinsKey, spins == std::numeric_limits<int>::max() ? spins : spins + 1);

    // From here OnFixedUpdate holds the wheel at full speed, for `stoptime` and up to two seconds
    // more, which varies where it stops.
    phase = Phase::Driven;
    co_await Seconds(stoptime + RulesRandom().Range(0.f, kMostExtraSeconds));
    phase = Phase::RunningOut;
    for (int check = 0; check < 2; ++check)
        co_await WaitUntil([this] { return wheel->AngularVelocity() != 0; });
    co_await Seconds(kRunOutSeconds);
    // Ends the braking before the sectors are compared.
    phase = Phase::Idle;

    Pay(TopSector());
    OnSpin.Raise();
    Object().SetActive(false);
}

void BonusSpin::OnFixedUpdate() {
    if (phase == Phase::Driven) {
        wheel->SetAngularVelocity(velocity);
    } else if (phase == Phase::RunningOut && wheel->AngularVelocity() < 0) {
        // Brakes negative speeds only, by adding towards zero: a step of 0.02 s takes off 0.02
        // degrees per second, and three seconds take off 3. Once the speed is zero or above, the
        // brake no longer acts.
        wheel->SetAngularVelocity(wheel->AngularVelocity() + kBrake * Time::Delta());
    }
}

// Of two at the same height, the one further right.
const RewardWheel& BonusSpin::TopSector() const {
    // Needs at least one sector in `boosts`, as the maximum of an empty range is undefined.
    return *std::ranges::max(boosts, {}, [](const Ref<RewardWheel>& sector) {
        const Vec2 position = sector->Object().Position();
        return std::pair(position.y, position.x);
    });
}

void BonusSpin::Pay(const RewardWheel& sector) {
    // The type None marks a prize in gems, with the count as the amount.
    if (sector.type == BoostType::None) {
        InitScript::Instance->AddGems(sector.count);
    } else {
        InitScript::Instance->BuyBoost(sector.type, sector.count);
    }
    rewardWindow->SetActive(true);
    rewardWindow->GetComponent<RewardIcon>()->SetWheelReward(sector);
}

void Tongue::Describe(Fields& fields) {
    fields("clip", clip);
}

void Tongue::OnEnable() {
    // Each contact the body reports plays the clip once, so the physics sets the rhythm.
    Listen(GetComponent<RigidBody>()->onContact, [this] { SoundBase::Instance->PlayOneShot(clip); });
}

}  // namespace qb
