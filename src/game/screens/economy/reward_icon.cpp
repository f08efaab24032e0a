/*
 * Fills the reward popup in one of two ways: with a sprite from the list and its texts, or with an
 * enlarged copy of a wheel sector. Both start with Clear, which takes away the previous picture
 * and hides the amount, so ShowAmount has to come after either of them.
 */
#include "game/screens/economy/reward_icon.h"

#include "engine/animation/animator.h"
#include "engine/resources/fields.h"
#include "engine/resources/template.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/localization/localize_text.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/rewards/reward_wheel.h"

namespace qb {
namespace {

constexpr int kGotGemsText = 47;
constexpr int kGotBoostText = 85;
constexpr int kGotLifeText = 86;
constexpr int kGemsText = 87;
constexpr int kLifeText = 88;
constexpr float kSectorScale = 2;

}  // namespace

void RewardIcon::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("icon", icon);
    fields("iconHolder", iconHolder);
    fields("text", text);
    fields("rewardName", rewardName);
}

// The texts set here must stay whatever the language.
void RewardIcon::OnCreate() {
    for (const Ref<Label>& label : {text, rewardName}) {
        if (const Ref<LocalizeText> automatic = label->GetComponent<LocalizeText>()) automatic->Remove();
    }
}

void RewardIcon::Clear() {
    for (const Ref<SceneObject>& copy : iconHolder->Children()) {
        copy->SetActive(false);
        copy->Destroy();
    }
    icon->Object().SetActive(false);
    // The amount label is optional: where "Image/Amount" is not found, nothing is hidden here and
    // ShowAmount does nothing.
    if (const Ref<SceneObject> amount = Object().Find("Image/Amount")) amount->SetActive(false);
}

void RewardIcon::ShowAmount(int amount) {
    if (const Ref<SceneObject> label = Object().Find("Image/Amount")) {
        label->GetComponent<Label>()->text = "+" + std::to_string(amount);
        label->SetActive(true);
    }
}

void RewardIcon::SetIconSprite(int index) {
    Clear();
    // An index outside the list makes at() throw, by which time Clear has already emptied the
    // popup.
    icon->sprite = sprites.at(index);
    icon->Object().SetActive(true);
    // Other indexes change only the picture; both texts stay as they were.
    if (index == kGems) {
        text->text = LocalizationManager::GetText(kGotGemsText, "You got coins");
        rewardName->text = LocalizationManager::GetText(kGemsText, "Coins");
    } else if (index == kLife) {
        text->text = LocalizationManager::GetText(kGotLifeText, "You got life");
        rewardName->text = LocalizationManager::GetText(kLifeText, "Life");
    }
}

void RewardIcon::SetWheelReward(const RewardWheel& sector) {
    Clear();
    const Ref<SceneObject> copy = InstantiateCopy(sector.Object(), iconHolder);
    // Zero offset and rotation put the copy at the holder's origin and in line with it, wherever
    // the sector stood on the wheel.
    copy->SetLocalPosition(kZero);
    copy->SetLocalRotation(0);
    copy->SetLocalScale(Vec2(kSectorScale));
    // A sector without a boost counts as coins.
    text->text = sector.type == BoostType::None
                     ? LocalizationManager::GetText(kGotGemsText, "You got coins")
                     : LocalizationManager::GetText(kGotBoostText, "You got the boost");
    rewardName->text = sector.GetDescription();
}

}  // namespace qb
