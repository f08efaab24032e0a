#pragma once

#include <cstring>

#include "platform/drawing/bitmap.h"

// Compiles a function a second time for newer processors; the loader picks the one that fits.
#if defined(__x86_64__)
#define QB_HOT_LOOP [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define QB_HOT_LOOP
#endif

// Arithmetic on four pixels at once, in the compiler's portable vector types.
namespace qb::platform::lanes {

inline constexpr int kCount = 4;
using Pixels = Pixel __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));
using Words = uint16_t __attribute__((vector_size(16)));
using SignedWords = int16_t __attribute__((vector_size(16)));

// Each channel in 16 bits, which leaves room for a product with a weight of 0 to 256.
struct Channels {
    Words blueRed, greenAlpha;
};

inline Pixels Load(const Pixel* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

inline Pixels LoadPairs(const Pixel* first, const Pixel* second) {
    uint64_t low = 0, high = 0;
    std::memcpy(&low, first, sizeof low);
    std::memcpy(&high, second, sizeof high);
    return Pixels(Halves{low, high});
}

inline void Store(Pixel* to, Pixels pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}

inline Channels Split(Pixels pixels) {
    return {Words(pixels) & 0xFF, Words(pixels) >> 8};
}

inline Pixels Join(Channels channels) {
    return Pixels(channels.blueRed | channels.greenAlpha << 8);
}

// One weight a pixel, for each of its channels.
inline Words Spread(Pixels weights) {
    return Words(weights | weights << 16);
}

// From 0 to 255 to 0 to 256, so that a full weight changes nothing.
inline Words ToWeight(Words bytes) {
    return bytes + (bytes >> 7);
}

inline Channels Scale(Channels channels, Channels weights) {
    return {channels.blueRed * weights.blueRed >> 8, channels.greenAlpha * weights.greenAlpha >> 8};
}

inline Channels Mix(Channels from, Channels to, Words weight) {
    const Words rest = 256 - weight;
    return {(from.blueRed * rest + to.blueRed * weight) >> 8,
            (from.greenAlpha * rest + to.greenAlpha * weight) >> 8};
}

inline Words Saturate(Words words) {
    const SignedWords value = SignedWords(words), limit = SignedWords{} + 255;
    return Words(value < limit ? value : limit);
}

inline Channels Over(Channels top, Channels bottom) {
    const Words rest = 256 - ToWeight(Spread(Pixels(top.greenAlpha) >> 16));
    const Channels showing = Scale(bottom, {rest, rest});
    return {Saturate(top.blueRed + showing.blueRed), Saturate(top.greenAlpha + showing.greenAlpha)};
}

inline bool AllZero(Pixels pixels) {
    return (Halves(pixels)[0] | Halves(pixels)[1]) == 0;
}

inline Ints Clamp(Ints values, int highest) {
    const Ints zero{}, limit = zero + highest;
    values = values < zero ? zero : values;
    return values < limit ? values : limit;
}

}  // namespace qb::platform::lanes
