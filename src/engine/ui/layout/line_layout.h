#pragma once

#include "engine/ui/layout/layout_group.h"

namespace qb {

// Lines the children up at their own sizes. When the line is too long they move closer together.
class LineLayout : public LayoutGroup {
protected:
    enum Axis { kRow, kColumn };
    explicit LineLayout(Axis axis) : axis(axis) {}

private:
    void Arrange(Items items, const Rect& room) override;

    Axis axis;
};

// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kRow) {}
};

// From the top down.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(kColumn) {}
};

}  // namespace qb
