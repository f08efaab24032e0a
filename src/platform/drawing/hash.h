#pragma once

#include <bit>
#include <cstdint>

#include "engine/base/math.h"

namespace qb::platform {

// A 64-bit digest of a series of values, wide enough to stand for them as a key.
class Hash {
public:
    template <class... Values>
    static uint64_t Of(const Values&... values) {
        Hash hash;
        (hash.Add(values), ...);
        return hash.state;
    }

private:
    void Add(std::integral auto value) {
        state = (state ^ static_cast<uint64_t>(value)) * 0x9E3779B97F4A7C15;
        state ^= state >> 32;
    }
    void Add(float value) { Add(std::bit_cast<uint32_t>(value)); }
    void Add(const void* address) { Add(reinterpret_cast<uintptr_t>(address)); }
    void Add(Vec2 value) { Add(std::bit_cast<uint64_t>(value)); }
    void Add(Vec2i value) { Add(std::bit_cast<uint64_t>(value)); }

    uint64_t state = 0x243F6A8885A308D3;
};

}  // namespace qb::platform
