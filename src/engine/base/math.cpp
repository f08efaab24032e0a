/*
 * Builds and inverts affine maps and does the vector and angle arithmetic behind them.
 */
#include "engine/base/math.h"

namespace qb {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 x = degrees == 0 ? kRight : Rotated(kRight, degrees);
    // The y axis is the turned x axis, turned 90 degrees more: 90 degrees with scale (2, 3) gives
    // axes (0, 2) and (-3, 0).
    return {x * scale.x, Vec2(-x.y, x.x) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {kZero, kZero, kZero};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes in place already, since the old origin has to map to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Vec2 Normalized(Vec2 v) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(v);
    return length > kShortest ? v / length : kZero;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative step, where the division would otherwise be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float cos = std::cos(degrees * kDegToRad), sin = std::sin(degrees * kDegToRad);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    // The dot and cross products act as cosine and sine, so the result is already wrapped: from
    // 170 to -170 degrees gives 20.
    return AngleOf({glm::dot(from, to), from.x * to.y - from.y * to.x});
}

}  // namespace qb
