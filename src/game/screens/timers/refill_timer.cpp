#include "game/screens/timers/refill_timer.h"

#include <fmt/format.h>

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

void RefillTimer::OnUpdate() {
    // Time that passed while it was full must not pay for what is spent afterwards.
    if (!startTimer && IsWorldTimeKnown()) startTimer = IsFull() || CatchUp(Restore());
    record.secondsLeft -= Time::Delta();
    RefillWhenDue();
    text->text = LabelText();
}

float RefillTimer::Restore() {
    const float saved = Settings().GetFloat(record.secondsKey, TotalTimeForRestLife);
    record.secondsLeft = std::clamp(saved, 0.f, TotalTimeForRestLife);

    const DateTime now = ServerTime::Now();
    const DateTime left = ParseDate(Settings().GetString(record.dateKey)).value_or(now);
    record.dateOfExit = DateText(left);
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

std::string RefillTimer::TimeLeftText(bool withHours) const {
    const int seconds = std::max(static_cast<int>(record.secondsLeft), 0);
    const int minutes = seconds / 60;
    if (!withHours) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
    return fmt::format("{:02}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
}

}  // namespace qb
