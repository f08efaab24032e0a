/*
 * Runs the countdown to the next free-gems video on the base timer. The flag behind IsFull marks
 * the video as on offer: it switches the label from time to text and keeps a due countdown from
 * making the offer again.
 */
#include "game/screens/timers/gems_add_counter.h"

#include "game/screens/economy/economy_keys.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/localization/localization_manager.h"

namespace qb {
namespace {

constexpr float kSecondsBetweenVideos = 4 * 3600;
constexpr int kOnOfferText = 16;

}  // namespace

GemsSAddCounter::GemsSAddCounter()
    : RefillTimer({InitScript::RestGemTimer, InitScript::DateOfExitGem, economy_keys::kRestGemTimer,
                   economy_keys::kDateOfExitGem},
                  kSecondsBetweenVideos) {}

void GemsSAddCounter::ResetTimer() {
    record.secondsLeft = TotalTimeForRestLife;
    SaveExitTime();
}

bool GemsSAddCounter::IsFull() const {
    return InitScript::CanLookVideoGem() != 0;
}

bool GemsSAddCounter::CatchUp(float secondsPassed) {
    // Only an absence longer than the whole period is settled here. Two hours away with one hour
    // left gives minus one hour, which RefillWhenDue turns into an offer in the same frame.
    if (secondsPassed > TotalTimeForRestLife) {
        record.secondsLeft = 0;
        InitScript::SetCanLookVideoGem(1);
        SaveExitTime();
        return false;
    }
    record.secondsLeft -= secondsPassed;
    return true;
}

void GemsSAddCounter::RefillWhenDue() {
    if (record.secondsLeft <= kDueSeconds && !IsFull()) {
        InitScript::SetCanLookVideoGem(1);
        ResetTimer();
    }
    // The clock also runs while the video is on offer, and starts over at zero.
    if (record.secondsLeft <= 0) ResetTimer();
}

std::string GemsSAddCounter::LabelText() const {
    return IsFull() ? LocalizationManager::GetText(kOnOfferText, "FULL") : TimeLeftText(/*withHours=*/true);
}

}  // namespace qb
