/*
 * Fills the popup with one boost product and turns a press on its button into a purchase. SetBoost
 * keeps the kind and the callback and writes count and price into labels; BuyBoost reads those
 * numbers back from the labels under the button. SetBoost therefore has to come first, and both
 * must agree on the label format.
 */
#include "game/screens/boosts/boost_shop.h"
#include "game/screens/economy/label_number.h"

#include <fmt/format.h>

#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/menus/animation_event_manager.h"

namespace qb {
namespace {

// Returns a reference into the label, so the same helper serves for reading and for writing.
std::string& TextAt(const SceneObject& holder, std::string_view path) {
    return holder.Get(path).GetComponent<Label>()->text;
}

}  // namespace

void BoostProduct::Describe(Fields& fields) {
    fields("boostType", boostType);
    fields("name", name);
    fields("nameLocalizationReference", nameLocalizationReference);
    fields("description", description);
    fields("descriptionLocalizationRefrence", descriptionLocalizationRefrence);
    fields("count", count);
    fields("GemPrices", GemPrices);
    fields("boostIconObject", boostIconObject);
}

std::string BoostProduct::GetName() const {
    return LocalizationManager::GetText(nameLocalizationReference, name);
}

std::string BoostProduct::GetDescription() const {
    return LocalizationManager::GetText(descriptionLocalizationRefrence, description);
}

void BoostShop::Describe(Fields& fields) {
    fields("boostProducts", boostProducts);
    fields("boostName", boostName);
    fields("description", description);
    fields.Operation("BuyBoost", this, &BoostShop::BuyBoost);
}

// The result refers into `boostProducts` and is valid only while that list is unchanged.
const BoostProduct& BoostShop::Product(BoostType type) const {
    const auto product = std::ranges::find(boostProducts, type, &BoostProduct::boostType);
    if (product == boostProducts.end())
        throw std::out_of_range(fmt::format("{} is not on sale", EnumName(type)));
    return *product;
}

void BoostShop::OnEnable() {
    // Hides the icon left from an earlier opening, so that only the one SetBoost switches on is
    // seen.
    for (const BoostProduct& product : boostProducts) product.boostIconObject->SetActive(false);
}

void BoostShop::SetBoost(const BoostProduct& boost, std::function<void()> onBought) {
    boostType = boost.boostType;
    // Activation comes before the icon is switched on, because OnEnable hides the icons of all
    // products.
    Object().SetActive(true);
    boost.boostIconObject->SetActive(true);
    description->text = boost.GetDescription();
    TextAt(Object(), "Image/BuyBoost/Count") = fmt::format("x{}", boost.count);
    TextAt(Object(), "Image/BuyBoost/Price") = std::to_string(boost.GemPrices);
    boostName->text = boost.GetName();
    callback = std::move(onBought);
}

// What is bought is what the labels show.
void BoostShop::BuyBoost(Ref<SceneObject> button) {
    std::string count = TextAt(*button, "Count");
    // Undoes the format of SetBoost: "x3" becomes "3", which can be read as a number.
    std::erase(count, 'x');
    const std::optional<int> price = LabelNumber(TextAt(*button, "Price"), "boost's price");
    const std::optional<int> bought = LabelNumber(count, "boost's count");
    // If either label does not give a number, nothing is bought.
    if (!price || !bought) return;
    // The callback is handed on with the purchase and is not run here.
    GetComponent<AnimationEventManager>()->BuyBoost(boostType, *price, *bought, callback);
}

}  // namespace qb
