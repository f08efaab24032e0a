#pragma once

#include <optional>

#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace qb {

// A rectangle around its object that hides or reveals renderers, as their `maskInteraction` says.
// It can be turned by quarter turns.
class SpriteMask : public Component {
public:
    Vec2 size{1};                              // local units
    std::optional<SortingLayer> sortingLayer;  // when set, only renderers on this layer are affected

    void Describe(Fields& fields) override;
};

}  // namespace qb
