#pragma once

#include <cstring>

#include "platform/drawing/bitmap.h"

// Compiles a function a second time for newer processors; the loader picks the one that fits.
// Clang refuses to inline the helpers below into both.
#if defined(__x86_64__) && !defined(__clang__)
#define QB_HOT_LOOP [[gnu::target_clones("avx2", "default")]]
#else
#define QB_HOT_LOOP
#endif

// The two versions pass vectors differently, so no call may remain between them, even in a debug build.
#define QB_LANES [[gnu::always_inline]] inline

// Arithmetic on eight pixels at once, in the compiler's portable vector types. It does without comparisons,
// which a processor with narrower vectors would have to make lane by lane.
namespace qb::platform::lanes {

inline constexpr int kCount = 8;
using Pixels = Pixel __attribute__((vector_size(32)));
using Ints = int32_t __attribute__((vector_size(32)));
using Pairs = uint64_t __attribute__((vector_size(32)));
using Words = uint16_t __attribute__((vector_size(32)));

inline constexpr Ints kLane{0, 1, 2, 3, 4, 5, 6, 7};

// Each channel in 16 bits, which leaves room for a product with a weight of 0 to 256.
struct Channels {
    Words blueRed, greenAlpha;
};

QB_LANES Pixels Load(const Pixel* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

QB_LANES uint64_t LoadPair(const Pixel* from) {
    uint64_t pair = 0;
    std::memcpy(&pair, from, sizeof pair);
    return pair;
}

QB_LANES void Store(Pixel* to, Pixels pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}

QB_LANES Channels Split(Pixels pixels) {
    return {Words(pixels) & 0xFF, Words(pixels) >> 8};
}

QB_LANES Pixels Join(Channels channels) {
    return Pixels(channels.blueRed | channels.greenAlpha << 8);
}

// One weight a pixel, for each of its channels.
QB_LANES Words Spread(Pixels weights) {
    return Words(weights | weights << 16);
}

// From 0 to 255 to 0 to 256, so that a full weight changes nothing.
QB_LANES Words ToWeight(Words bytes) {
    return bytes + (bytes >> 7);
}

QB_LANES Channels Scale(Channels channels, Channels weights) {
    return {channels.blueRed * weights.blueRed >> 8, channels.greenAlpha * weights.greenAlpha >> 8};
}

QB_LANES Channels Mix(Channels from, Channels to, Words weight) {
    const Words rest = 256 - weight;
    return {(from.blueRed * rest + to.blueRed * weight) >> 8,
            (from.greenAlpha * rest + to.greenAlpha * weight) >> 8};
}

// For values below 512.
QB_LANES Words Saturate(Words words) {
    return (words | -(words >> 8)) & 0xFF;
}

QB_LANES Channels Over(Channels top, Channels bottom) {
    const Words rest = 256 - ToWeight(Spread(Pixels(top.greenAlpha) >> 16));
    const Channels showing = Scale(bottom, {rest, rest});
    return {Saturate(top.blueRed + showing.blueRed), Saturate(top.greenAlpha + showing.greenAlpha)};
}

QB_LANES bool AllZero(Pixels pixels) {
    using Half = uint64_t __attribute__((vector_size(16)));
    const Pairs pairs = Pairs(pixels);
    const Half half =
        Half(__builtin_shufflevector(pairs, pairs, 0, 1)) | Half(__builtin_shufflevector(pairs, pairs, 2, 3));
    return (half[0] | half[1]) == 0;
}

// All bits set in the lanes that are below zero.
QB_LANES Ints Negative(Ints values) {
    return values >> 31;
}

QB_LANES Ints AtMost(Ints values, int highest) {
    const Ints excess = values - highest;
    return highest + (excess & Negative(excess));
}

QB_LANES Ints Clamp(Ints values, int highest) {
    return AtMost(values & ~Negative(values), highest);
}

}  // namespace qb::platform::lanes
