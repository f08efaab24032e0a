#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace qb {

// World and canvas space have x to the right and y up. Angles are degrees, anticlockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec2 kZero{0, 0};
inline constexpr Vec2 kOne{1, 1};
inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// A 2D affine map: where the two unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    // The map that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }
    // A map that flattens the plane has no inverse; the result then sends every point to zero.
    Affine Inverse() const;
    bool operator==(const Affine&) const = default;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from * (1 - t) + to * t;
}
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec2 Rotated(Vec2 v, float degrees);
// Degrees from the x axis, -180 to 180.
float AngleOf(Vec2 v);
// Degrees from `from` to `to`, -180 to 180.
float SignedAngle(Vec2 from, Vec2 to);
// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace qb
