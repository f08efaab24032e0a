/*
 * Builds 8-bit coverage masks and thickens them. Widened copies the shape into a larger blank mask
 * and runs a pen over its edge, keeping the highest value at each place. The pen is a disc of
 * `radius`, stretched downwards by `drop`.
 */
#include "platform/drawing/coverage.h"

#include "platform/drawing/bitmap.h"

namespace qb::platform {
namespace {

struct PenDot {
    int offset;  // in the values of a coverage
    int depth;   // inside the pen's edge, in 255ths of a pixel
};

std::vector<PenDot> MakePen(float radius, float drop, int reach, int rowLength) {
    std::vector<PenDot> dots;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const Vec2 dot(x, y);
            // Measured to the nearest point of the pen's vertical spine. With radius 2 and no
            // drop, a dot 1 away has depth 255 and one 3 away has -255, which could add nothing
            // even to full coverage.
            const int depth = RoundToInt((radius - Distance(dot, {0, std::clamp(dot.y, 0.f, drop)})) * 255);
            if (depth > -255) dots.push_back({y * rowLength + x, depth});
        }
    }
    return dots;
}

}  // namespace

Coverage Coverage::Blank(Vec2i size) {
    return {size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y)};
}

void Coverage::Stamp(const Coverage& shape, Vec2i at) {
    const PixelRect area = PixelRect{at, at + shape.size}.Within({{0, 0}, size});
    for (int y = area.min.y; y < area.max.y; ++y) {
        for (int x = area.min.x; x < area.max.x; ++x) {
            uint8_t& value = values[y * size.x + x];
            // The maximum, not the sum, so overlapping shapes do not thicken each other's soft
            // edges.
            value = std::max(value, shape.values[(y - at.y) * shape.size.x + x - at.x]);
        }
    }
}

Coverage Coverage::Widened(float radius, float drop) const {
    radius = std::max(radius, 0.f);
    drop = std::max(drop, 0.f);
    const int reach = static_cast<int>(std::ceil(radius + drop));
    if (reach == 0) return *this;

    // The result grows on every side by `reach` and one more: 10 wide becomes 16 at reach 2. This
    // margin keeps the neighbours and pen dots below inside the array.
    Coverage shape = Blank(size + 2 * (reach + 1));
    shape.Stamp(*this, Vec2i(reach + 1));
    const int row = shape.size.x;
    const std::vector<PenDot> pen = MakePen(radius, drop, reach, row);

    // The pen need only run along the shape's edge.
    Coverage wide = shape;
    for (int at = 0; at < std::ssize(shape.values); ++at) {
        const uint8_t* here = &shape.values[at];
        if (*here == 0 || (here[-1] & here[1] & here[-row] & here[row]) == 255) continue;
        for (const auto& [offset, depth] : pen) {
            uint8_t& value = wide.values[at + offset];
            // A depth of -100 on full coverage gives 155, unless the place already holds more.
            value = static_cast<uint8_t>(std::clamp<int>(depth + *here, value, 255));
        }
    }
    return wide;
}

}  // namespace qb::platform
