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
// The label asks on every frame and the text changes once a second: it is written only when its numbers do.
std::string RefillTimer::TimeLeftText(bool withHours) const {
    const float left = std::max(record.secondsLeft, 0.f);
    const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
    Shown shown{.withHours = withHours};
    if (!withHours) {
        shown.minutes = whole(left / 60);
        shown.seconds = whole(left - shown.minutes * 60.f);
    } else {
        shown.hours = whole(left / 3600);
        shown.minutes = whole((left - shown.hours * 3600.f) / 60);
        shown.seconds = whole(left - shown.hours * 3600.f - shown.minutes * 60.f);
    }
    if (shownText.empty() || shown != lastShown) {
        lastShown = shown;
        shownText = withHours ? fmt::format("{:02}:{:02}:{:02}", shown.hours, shown.minutes, shown.seconds)
                              : fmt::format("{:02}:{:02}", shown.minutes, shown.seconds);
    }
    return shownText;
}

}  // namespace qb
