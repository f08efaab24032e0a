#pragma once

#include "engine/scene/component.h"

namespace qb {

// Fades, locks or lets the pointer through everything on and below its object.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace qb
