#pragma once

#include "engine/resources/fields.h"
#include "game/screens/economy/init_script.h"

namespace qb {

// The gem shop's slots, one for each of the level controller's products.
class QuillberryPacks : public Component {
public:
    void Describe(Fields& fields) override { fields("packs", packs); }

    std::vector<Ref<SceneObject>> packs;
};

// Where a store would deliver what the player has paid for.
class PurchaseFulfillment : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("GrandCoins", this, &PurchaseFulfillment::GrandCoins);
    }

    void GrandCoins(int amount) { InitScript::Instance->AddGems(amount); }
};

}  // namespace qb
