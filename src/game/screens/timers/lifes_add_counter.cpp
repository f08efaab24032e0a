/*
 * Turns passing time into lives, frame by frame and for time away. The base timer calls CatchUp
 * after a resume if lives are missing, and RefillWhenDue on each frame. Both work with the period
 * that OnFirstFrame takes from the economy holder, whose instance must exist by then.
 */
#include "game/screens/timers/lifes_add_counter.h"

#include "game/screens/economy/economy_keys.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/localization/localization_manager.h"

namespace qb {
namespace {

constexpr float kPeriodUntilFirstFrame = 900;
constexpr int kFullText = 38;

}  // namespace

LIFESAddCounter::LIFESAddCounter()
    : RefillTimer({InitScript::RestLifeTimer, InitScript::DateOfExit, economy_keys::kRestLifeTimer,
                   economy_keys::kDateOfExit},
                  kPeriodUntilFirstFrame) {}

void LIFESAddCounter::OnFirstFrame() {
    RefillTimer::OnFirstFrame();
    const InitScript& economy = *InitScript::Instance;
    // 0 hours, 15 minutes and 0 seconds make 900. The sum must be above zero, as CatchUp divides
    // by it.
    TotalTimeForRestLife = economy.TotalTimeForRestLifeHours * 3600 + economy.TotalTimeForRestLifeMin * 60 +
                           economy.TotalTimeForRestLifeSec;
}

void LIFESAddCounter::ResetTimer() {
    // Adding keeps the remainder: with a period of 900, 0.8 s left becomes 900.8, and -500 becomes
    // 400.
    record.secondsLeft += TotalTimeForRestLife;
}

bool LIFESAddCounter::IsFull() const {
    return InitScript::lifes >= InitScript::Instance->CapOfLife;
}

// The time away counts twice, in the player's favour: as whole lives, and against the time left.
bool LIFESAddCounter::CatchUp(float secondsPassed) {
    InitScript& economy = *InitScript::Instance;
    const int missing = economy.CapOfLife - InitScript::lifes;
    // With 3 lives of 5 and a period of 900 s, more than 1800 s away fills them all.
    if (secondsPassed > TotalTimeForRestLife * static_cast<float>(missing)) {
        economy.RestoreLifes();
        record.secondsLeft = 0;
        return false;
    }
    // The cast drops the part period: 1000 s at 900 s a life adds one.
    economy.AddLife(static_cast<int>(secondsPassed / TotalTimeForRestLife));
    record.secondsLeft -= secondsPassed;
    return true;
}

void LIFESAddCounter::RefillWhenDue() {
    if (record.secondsLeft <= kDueSeconds && !IsFull()) {
        InitScript::Instance->AddLife(1);
        ResetTimer();
    }
    // While lives are full the countdown still runs, and is only wound on here, without a life.
    if (record.secondsLeft <= 0) ResetTimer();
}

std::string LIFESAddCounter::LabelText() const {
    if (IsFull()) return LocalizationManager::GetText(kFullText, "FULL");
    return TimeLeftText(InitScript::Instance->TotalTimeForRestLifeHours > 0);
}

}  // namespace qb
