#include "game/screens/boosts/boost_shop.h"

#include <fmt/format.h>

#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/menus/animation_event_manager.h"

namespace qb {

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

const BoostProduct& BoostShop::Product(BoostType type) const {
    const auto product = std::ranges::find(boostProducts, type, &BoostProduct::boostType);
    if (product == boostProducts.end())
        throw std::out_of_range(fmt::format("{} is not on sale", EnumName(type)));
    return *product;
}

void BoostShop::SetBoost(const BoostProduct& boost, std::function<void()> onBought) {
    boostType = boost.boostType;
    callback = std::move(onBought);

    for (const BoostProduct& product : boostProducts) {
        product.boostIconObject->SetActive(product.boostType == boostType);
    }
    boostName->text = boost.GetName();
    description->text = boost.GetDescription();
    Object().Get("Image/BuyBoost/Count").GetComponent<Label>()->text = fmt::format("x{}", boost.count);
    Object().Get("Image/BuyBoost/Price").GetComponent<Label>()->text = std::to_string(boost.GemPrices);
    Object().SetActive(true);
}

void BoostShop::BuyBoost() {
    const BoostProduct& boost = Product(boostType);
    GetComponent<AnimationEventManager>()->BuyBoost(boostType, boost.GemPrices, boost.count, callback);
}

}  // namespace qb
