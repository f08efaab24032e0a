/*
 * Keeps the button transparent and deaf to taps until the world date is known, then decides by the
 * last spin's date and the stored spin count whether its object stays active. A click only opens
 * the wheel's window. OnSpin stores the date before it runs CheckSpin again, because that check
 * reads the date back from the settings.
 */
#include "game/screens/rewards/bonus_spin_button.h"

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/ui/canvas_group.h"
#include "game/screens/online/server_time.h"
#include "game/screens/rewards/bonus_spin.h"

namespace qb {
namespace {

constexpr std::chrono::hours kRestBeforeFreeSpin{24};

}  // namespace

void BonusSpinButton::Describe(Fields& fields) {
    fields("spin", spin);
    fields.Operation("OnClick", this, &BonusSpinButton::OnClick);
    fields.Operation("OnSpin", this, &BonusSpinButton::OnSpin);
}

void BonusSpinButton::OnFirstFrame() {
    SetVisible(false);
    ServerTime::OnDateReceived.Subscribe(this, &BonusSpinButton::CheckSpin);
    // The date may have arrived before this subscription, and the event alone would then leave the
    // button hidden.
    if (ServerTime::THIS->dateReceived) CheckSpin();
}

void BonusSpinButton::OnClick() {
    spin->Object().SetActive(true);
}

void BonusSpinButton::OnSpin() {
    Settings().SetString(kLastSpinKey, DateText(ServerTime::Now()));
    Settings().Save();
    CheckSpin();
}

void BonusSpinButton::CheckSpin() {
    SetVisible(true);
    const std::optional<DateTime> lastSpin = ParseDate(Settings().GetString(kLastSpinKey));
    // The rest runs from the latest spin, since OnSpin overwrites the date: after spins at 10:00
    // and 20:00 the count clears from 20:00 the next day.
    if (lastSpin && ServerTime::Now() - *lastSpin >= kRestBeforeFreeSpin)
        Settings().SetInt(BonusSpin::kSpinsKey, 0);
    // Without a readable date the count is not consulted and the button stays.
    Object().SetActive(!lastSpin || Settings().GetInt(BonusSpin::kSpinsKey) < std::ssize(spin->spinPrice));
}

void BonusSpinButton::SetVisible(bool visible) {
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    group.alpha = visible ? 1 : 0;
    group.blocksRaycasts = visible;
}

}  // namespace qb
