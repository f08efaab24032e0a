#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace qb {

// A seeded generator (PCG32) that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed);

    // In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    // In [min, max].
    float Range(float min, float max);
    // In [0, 1].
    float Value();
    // In [0, count).
    int Index(size_t count) { return Range(0, static_cast<int>(count)); }

    template <class List>
    auto Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return list[Index(std::size(list))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
    }

private:
    std::uint32_t Next();

    std::uint64_t state = 0;
};

// For everything that can change the course of a game.
Random& RulesRandom();
// For whatever is only seen or heard.
Random& CosmeticRandom();

// Smooth noise in about [0, 1]; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace qb
