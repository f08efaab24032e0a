/*
 * Paints the cells of the sign-in window from the server's day count and its taken flag, and turns
 * a granted award into gems. Enabling the window runs CheckDaily, which sorts the cells into
 * passed, current and ahead. Ok only sends a request, and VideoOk goes by way of the economy
 * holder; the gems are added in OkSuccess. The count is read afresh each time, so it must already
 * include the granted day when OkSuccess runs.
 */
#include "game/screens/rewards/daily_reward.h"

#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/localization/localization_manager.h"
#include "protocol/link/shell_link.h"
#include "publicbase.pb.h"

namespace qb {
namespace {

constexpr int kDayText = 15;
constexpr int kLastDay = 6;  // counted from 0
constexpr int kVideoFactor = 2;

// Without a shell link the message's default instance stands in, so callers need no test of their
// own.
const client_scatter_data& Flags() {
    const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>();
    return shell ? shell->ScatterData() : client_scatter_data::default_instance();
}

int DaysTaken() {
    return Flags().daily_count();
}

}  // namespace

void DayReward::Describe(Fields& fields) {
    fields("day", day);
    fields("count", count);
    fields("textday", textday);
    fields("image", image);
    fields("check", check);
    fields("CurrentDay", CurrentDay);
    fields("AheadDay", AheadDay);
    fields("PassedDay", PassedDay);
    fields("colorCurrent", colorCurrent);
    fields("colorPassed", colorPassed);
    fields("colorAhead", colorAhead);
}

void DayReward::OnEnable() {
    textday->text = std::to_string(day) + " " + LocalizationManager::GetText(kDayText, "DAY");
}

void DayReward::SetPassedDay() {
    SetLook(PassedDay, colorPassed, /*checked=*/true);
}

// Today's cell keeps its own background and colour once it is taken, and gains only the check
// mark.
void DayReward::SetCurrentDay(bool taken) {
    SetLook(CurrentDay, colorCurrent, taken);
}

void DayReward::SetDayAhead() {
    SetLook(AheadDay, colorAhead, /*checked=*/false);
}

void DayReward::SetLook(Sprite background, Color countColor, bool checked) {
    image->sprite = background;
    count->color = countColor;
    check->SetActive(checked);
}

int DayReward::Amount() const {
    return std::stoi(count->text);
}

void DailyReward::Describe(Fields& fields) {
    fields("days", days);
    fields("description", description);
    fields("ok", ok);
    fields("videoOk", videoOk);
    fields.Operation("Ok", this, &DailyReward::Ok);
    fields.Operation("VideoOk", this, &DailyReward::VideoOk);
    fields.Operation("Show", this, &DailyReward::Show);
}

void DailyReward::CheckDaily() {
    const int c = DaysTaken();
    // Counts of 0 to 6 go on; from 7 the cells and buttons keep the look they had.
    if (c > kLastDay) return;
    const bool taken = Flags().daily();
    // A taken award is already in the count, so today's cell lies one back. Count 3 before the
    // award and count 4 after it both give index 3, the fourth cell.
    const int current = taken ? c - 1 : c;
    for (int i = 0; i < std::ssize(days); ++i) {
        if (i < current) {
            days[i]->SetPassedDay();
        } else if (i == current) {
            days[i]->SetCurrentDay(taken);
            currentDay = current;
        } else {
            days[i]->SetDayAhead();
        }
    }
    ok->SetActive(!taken);
    videoOk->SetActive(!taken);
    description->Object().SetActive(!taken);
    // Without it a taken day leaves the lower half of the window empty.
    if (const Ref<SceneObject> comeBack = Object().Find("Image/ComeBack")) comeBack->SetActive(taken);
    ShowAmount(days[currentDay]->Amount());
}

void DailyReward::ShowAmount(int gems) {
    description->text = "You got " + std::to_string(gems) + " coins";
}

void DailyReward::Ok() {
    const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>();
    // Nothing is added or closed here: the window waits for OkSuccess.
    if (shell && DaysTaken() <= kLastDay) shell->SendProtoSevenDailyAwardReq(/*video=*/false);
}

void DailyReward::VideoOk() {
    InitScript::Instance->EarnByVideo(RewardsType::DailyReward);
}

void DailyReward::OkSuccess(bool video) {
    // The count must name a cell, from 1 to the number of cells: 0 would give index -1 below, and
    // a larger count would run past the list.
    if (DaysTaken() < 1 || DaysTaken() > std::ssize(days)) {
        LogWarning("The daily award names day {}, which pays nothing", DaysTaken());
        return;
    }
    // The count includes the day just granted, so count 3 pays index 2, the third cell.
    currentDay = DaysTaken() - 1;
    // A cell that shows 20 pays 40 after a video.
    const int gems = days[currentDay]->Amount() * (video ? kVideoFactor : 1);
    InitScript::Instance->AddGems(gems);
    ShowAmount(gems);
    Show(false);
}

}  // namespace qb
