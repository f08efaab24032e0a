#pragma once

#include "engine/ui/layout/layout_group.h"

namespace qb {

// Gives the children one size and sets them in rows from the top. Each row is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void OnFieldAnimated() override { Invalidate(); }

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size);

private:
    void Arrange(Items items, const Rect& room) override;

    Vec2 cellSize{100};
    int columns = 0;  // 0: as many as fit
};

}  // namespace qb
