/*
 * Turns a seed into a repeatable stream of numbers, and hashes lattice corners with the same
 * generator to make noise. The noise builds a fresh generator for each corner, so it depends on
 * the coordinates alone and draws nothing from the shared streams.
 */
#include "engine/base/random.h"

#include <bit>

#include "engine/base/math.h"

namespace qb {
namespace {

// The slope of the noise at one lattice corner, applied to the offset from that corner.
float CornerValue(Vec2 corner, Vec2 point) {
    // Goes through int first, because converting a negative float straight to an unsigned type is
    // undefined.
    const auto column = static_cast<std::uint32_t>(static_cast<int>(corner.x));
    const auto row = static_cast<std::uint32_t>(static_cast<int>(corner.y));
    Random hash(std::uint64_t{column} << 32 | row);
    return glm::dot(Rotated(kRight, 360 * hash.Value()), point - corner);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    // Mixed first, so that neighbouring seeds share nothing.
    seed = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9;
    seed = (seed ^ (seed >> 27)) * 0x94d049bb133111eb;
    state = seed ^ (seed >> 31);
    Next();
}

std::uint32_t Random::Next() {
    state = state * 6364136223846793005 + 1442695040888963407;
    return std::rotr(static_cast<std::uint32_t>((state ^ (state >> 18)) >> 27),
                     static_cast<int>(state >> 59));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits, because the span from a very negative min to a large max overflows an
    // int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits by the count and keeps the high half: a draw of 2^31 with count 10
    // gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr float kLargest24Bits = 0xffffff;
    // A float holds 24 bits exactly, so the result reaches 1 but never passes it.
    return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

float PerlinNoise(float x, float y) {
    const Vec2 point(x, y), cell = glm::floor(point), t = point - cell;
    // Runs from 0 to 1 with no slope at either end, so neighbouring cells join without a crease.
    const Vec2 fade = t * t * t * (t * (t * 6.f - 15.f) + 10.f);
    const float below = Lerp(CornerValue(cell, point), CornerValue(cell + kRight, point), fade.x);
    const float above = Lerp(CornerValue(cell + kUp, point), CornerValue(cell + kOne, point), fade.x);
    return 0.5f + Lerp(below, above, fade.y) / std::numbers::sqrt2_v<float>;
}

}  // namespace qb
