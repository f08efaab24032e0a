#pragma once

#include "engine/scene/component.h"

namespace qb {

// Starts the level chosen on the map, at the price of a life.
class GUIUtils : public Component {
public:
    static inline Ref<GUIUtils> THIS;

    // Offers the life shop when no life is left. A level whose files are refused costs nothing.
    void StartGame();
    void BuyLifeShop();

private:
    void OnCreate() override;
};

}  // namespace qb
