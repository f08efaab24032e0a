#pragma once

#include "engine/scene/component.h"

namespace qb {

class Item;

// The tutorial's hand. While it is shown it acts out the hinted move, and no other piece can be picked.
class HandTutorial : public Component {
public:
    Ref<Item> tipItem;
    Vec2 vDirection{0};

private:
    void OnEnable() override { PrepareAnimateHand(); }
    void OnDisable() override;
    void PrepareAnimateHand();
    Routine AnimateHand();
};

}  // namespace qb
