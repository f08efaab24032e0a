/*
 * Maps progress to eased progress. Most of the Out and InOut forms are derived from their In form
 * by calling Eased again with changed progress, so a change to an In form changes them too.
 */
#include "engine/animation/ease.h"

#include "engine/base/math.h"

namespace qb {
namespace {

// Turns the curve by half a turn: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Mirrored(Ease ease, float t) {
    return 1 - Eased(ease, 1 - t);
}

// InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75; the halves meet at 0.5.
float InThenOut(Ease in, float t) {
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
}

// A fall and three ever smaller hops, all under the same gravity.
float Bounce(float t) {
    // The hops end at x = 1, 2, 2.5 and 2.75, where each parabola is back at 1. The hop around 1.5
    // dips to 1 - 0.25 = 0.75.
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float halfLength) {
        return 1 - halfLength * halfLength + (x - middle) * (x - middle);
    };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Overshoots by a tenth.
    constexpr float kBack = 1.70158f;
    // Makes both ends exact whatever the formula, and is what takes Step to 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return Mirrored(Ease::InQuad, t);
        case Ease::InOutQuad: return InThenOut(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return Mirrored(Ease::InCubic, t);
        case Ease::InOutCubic: return InThenOut(Ease::InCubic, t);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return Mirrored(Ease::InSine, t);
        case Ease::InOutSine: return InThenOut(Ease::InSine, t);
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: return Mirrored(Ease::InBack, t);
        case Ease::InOutBack: return InThenOut(Ease::InBack, t);
        // The swing around 1 halves with each tenth of progress.
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * kPi);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace qb
