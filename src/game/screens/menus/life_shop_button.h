#pragma once

#include "engine/ui/controls/button.h"
#include "game/screens/economy/init_script.h"

namespace qb {

// With full lives the life shop does not open, so its button is a mere counter then, without its plus.
class LifeShopButton : public Component {
    void OnUpdate() override {
        const bool lifeMissing = InitScript::lifes < InitScript::Instance->CapOfLife;
        GetComponent<Button>()->SetEnabled(lifeMissing);
        Object().Get("Plus").SetActive(lifeMissing);
    }
};

}  // namespace qb
