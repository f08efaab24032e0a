/*
 * Sets the items one after another along one axis, leaving their sizes alone.
 */
#include "engine/ui/layout/line_layout.h"

namespace qb {

void LineLayout::Arrange(Items items, const Rect& room) {
    float filled = 0;
    for (const auto& item : items) filled += item->Size()[axis];
    const float gaps = static_cast<float>(items.size() - 1);
    // Negative once the items overrun the room: three of 100 in 260 give -40 / 2 = -20, so they
    // overlap.
    const float gap = gaps > 0 ? std::min(spacing, (room.Size()[axis] - filled) / gaps) : 0;
    const Rect line = Aligned(Vec2(filled + gap * gaps), room);

    float used = 0;
    for (const auto& item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = Aligned(size, room).min;
        corner[axis] = axis == kRow ? line.min.x + used : line.max.y - used - size.y;
        item->Object().SetLocalPosition(corner + size * item->Pivot());
        used += size[axis] + gap;
    }
}

}  // namespace qb
