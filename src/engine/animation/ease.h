#pragma once

namespace qb {

enum class Ease {
    Linear,
    // Holds the first value until the end.
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// Maps progress from 0 to 1 onto the same range; Back and Elastic overshoot it on the way.
float Eased(Ease ease, float t);

}  // namespace qb
