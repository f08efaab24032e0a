#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace qb {

class DrawList;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A component that adds to the picture while it is active and enabled. Renderers are drawn by layer, then
// order, then depth, then in the order of creation.
class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    void Describe(Fields& fields) override;

    virtual SortKey Sorting() const { return {sortingLayer, sortingOrder, -Object().Depth()}; }
    // The list has the main camera's view. Not called while nobody sees the screen, so it must not change
    // the game.
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace qb
