#pragma once

#include "game/screens/timers/refill_timer.h"

namespace qb {

// Offers the free-gems video again, four hours after it was watched.
class GemsSAddCounter : public RefillTimer {
public:
    GemsSAddCounter();

    // Starts the four hours anew.
    void ResetTimer();

private:
    bool IsFull() const override;
    bool CatchUp(float secondsPassed) override;
    void RefillWhenDue() override;
    std::string LabelText() const override;
};

}  // namespace qb
