/*
 * Derives the whole motion from two stamps of unscaled time: enabling clears the closing stamp,
 * disabling may set it, and alpha and scale follow from the clock.
 */
#include "engine/ui/closing_motion.h"

#include "engine/animation/ease.h"
#include "engine/resources/fields.h"
#include "engine/routines/time.h"

namespace qb {

void ClosingMotion::Describe(Fields& fields) {
    fields("seconds", seconds);
    fields("endAlpha", endAlpha);
    fields("endScale", endScale);
}

void ClosingMotion::OnEnable() {
    openedAt = Time::UnscaledNow();
    closedAt.reset();
}

// What has hardly been seen would only flash up.
void ClosingMotion::OnDisable() {
    // With 0.18 seconds, an object closed after 0.1 vanishes at once.
    if (Time::UnscaledNow() - openedAt > seconds) closedAt = Time::UnscaledNow();
}

float ClosingMotion::Progress() const {
    return closedAt ? static_cast<float>(Time::UnscaledNow() - *closedAt) / seconds : 0;
}

bool ClosingMotion::Playing() const {
    return Enabled() && closedAt && Progress() < 1;
}

float ClosingMotion::Alpha() const {
    return Lerp(1.f, endAlpha, Eased(Ease::InQuad, Progress()));
}

float ClosingMotion::Scale() const {
    // InBack first dips below 0, so a shrinking picture swells a little before it goes; clamping
    // would lose that.
    return LerpUnclamped(1.f, endScale, Eased(Ease::InBack, Progress()));
}

}  // namespace qb
