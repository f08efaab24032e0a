#pragma once

#include "engine/scene/component.h"

namespace qb {

class RectTransform;

// Whenever it is shown, gives a widget its own anchors, place, size and scale. The layouts of a screen share
// one set of widgets this way, so that turning the screen restarts no clock and drops no selection.
// The two must have parents of the same size.
class LayoutSlot : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<RectTransform> widget;

private:
    void OnEnable() override;
};

}  // namespace qb
