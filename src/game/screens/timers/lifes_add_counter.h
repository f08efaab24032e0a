#pragma once

#include "game/screens/timers/refill_timer.h"

namespace qb {

// Adds a life each refill period, up to the cap.
class LIFESAddCounter : public RefillTimer {
public:
    LIFESAddCounter();

    // Adds one period to the time left.
    void ResetTimer();

private:
    void OnFirstFrame() override;

    bool IsFull() const override;
    bool CatchUp(float secondsPassed) override;
    void RefillWhenDue() override;
    std::string LabelText() const override;
};

}  // namespace qb
