#pragma once

#include "engine/scene/component.h"

namespace qb {

// Puts its object's particles among the pieces, on the default layer.
class ParticleSorting : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    int sortingOrder = 3;
};

}  // namespace qb
