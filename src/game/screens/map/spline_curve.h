#pragma once

#include <array>

#include "engine/base/math.h"

namespace qb {

// A uniform Catmull-Rom curve from the second of four points to the third.
class SplineCurve {
public:
    void ApplyPoints(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) { _points = {p1, p2, p3, p4}; }

    // `t` runs from 0 to 1.
    Vec2 GetPoint(float t) const {
        const auto& [p1, p2, p3, p4] = _points;
        const Vec2 linear = p3 - p1;
        const Vec2 square = 2.f * p1 - 5.f * p2 + 4.f * p3 - p4;
        const Vec2 cube = -p1 + 3.f * p2 - 3.f * p3 + p4;
        return 0.5f * (2.f * p2 + linear * t + square * t * t + cube * t * t * t);
    }

private:
    std::array<Vec2, 4> _points{};
};

}  // namespace qb
