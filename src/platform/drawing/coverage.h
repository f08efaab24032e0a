#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace qb::platform {

// How much of each pixel a shape covers, 0 to 255, row by row from the top.
struct Coverage {
    Vec2i size{0};
    std::vector<uint8_t> values;

    static Coverage Blank(Vec2i size);

    // Adds `shape` with its top left at `at`.
    void Stamp(const Coverage& shape, Vec2i at);
    // Grown by `radius` pixels all round and `drop` more downward, in the middle of a larger frame.
    Coverage Widened(float radius, float drop = 0) const;
};

}  // namespace qb::platform
