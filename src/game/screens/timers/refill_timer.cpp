#include "game/screens/timers/refill_timer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/online/server_time.h"

namespace qb {
namespace {

bool IsWorldTimeKnown() {
    return ServerTime::THIS->dateReceived || ServerTime::THIS->noConnection;
}

}  // namespace

void RefillTimer::OnFirstFrame() {
    text = GetComponent<Label>();
}

// While full there is nothing to catch up: the time away counts from the save date once something is missing.
void RefillTimer::OnUpdate() {
    if (!startTimer && IsWorldTimeKnown() && !IsFull() && CatchUp(Restore())) startTimer = true;
    record.secondsLeft -= Time::Delta();
    RefillWhenDue();
    text->text = LabelText();
}

float RefillTimer::Restore() {
    record.dateOfExit = Settings().GetString(record.dateKey);

    // A value that is not a number counts as absent, so that the countdown can run.
    float saved = Settings().GetFloat(record.secondsKey, TotalTimeForRestLife);
    if (!std::isfinite(saved)) saved = TotalTimeForRestLife;
    record.secondsLeft = std::clamp(saved, 0.f, TotalTimeForRestLife);

    const DateTime now = ServerTime::Now();
    if (record.dateOfExit.empty() || record.dateOfExit == ZeroDateText()) record.dateOfExit = DateText(now);
    // An unreadable date counts as absent too.
    const DateTime left = ParseDate(record.dateOfExit).value_or(now);
    return std::max(std::chrono::duration<float>(now - left).count(), 0.f);
}

void RefillTimer::SaveExitTime() {
    if (InitScript::StoreWasCleared()) return;
    record.dateOfExit = DateText(ServerTime::Now());
    Settings().SetString(record.dateKey, record.dateOfExit);
    Settings().SetFloat(record.secondsKey, record.secondsLeft);
    Settings().Save();
}

void RefillTimer::SetFocus(bool focus) {
    if (focus) {
        startTimer = false;
    } else {
        SaveExitTime();
    }
}

// A catch-up can leave the time below zero for the frame before the countdown wraps it; that frame shows
// zero.
std::string RefillTimer::TimeLeftText(bool withHours) const {
    const float left = std::max(record.secondsLeft, 0.f);
    const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
    if (!withHours) {
        const int minutes = whole(left / 60);
        return fmt::format("{:02}:{:02}", minutes, whole(left - minutes * 60.f));
    }
    const int hours = whole(left / 3600);
    const int minutes = whole((left - hours * 3600.f) / 60);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, whole(left - hours * 3600.f - minutes * 60.f));
}

}  // namespace qb
