#pragma once

#include "engine/scene/component.h"
#include "game/screens/economy/boost_type.h"

namespace qb {

class Label;

// A pack of one kind of boost.
struct BoostProduct {
    void Describe(Fields& fields);

    // In the player's language.
    std::string GetName() const;
    std::string GetDescription() const;

    BoostType boostType = BoostType::None;
    std::string name, description;
    int nameLocalizationReference = 0, descriptionLocalizationRefrence = 0;
    int count = 0;
    int GemPrices = 0;
    Ref<SceneObject> boostIconObject;
};

// The popup that sells one pack at a time, for gems.
class BoostShop : public Component {
public:
    void Describe(Fields& fields) override;

    // Throws when the kind is not on sale.
    const BoostProduct& Product(BoostType type) const;
    // Opens the popup. `onBought` runs after a purchase.
    void SetBoost(const BoostProduct& boost, std::function<void()> onBought);
    void BuyBoost(Ref<SceneObject> button);

private:
    void OnEnable() override;

    std::vector<BoostProduct> boostProducts;
    Ref<Label> boostName, description;

    BoostType boostType = BoostType::None;
    std::function<void()> callback;
};

}  // namespace qb
