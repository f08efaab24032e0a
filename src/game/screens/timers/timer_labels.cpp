/*
 * Fills labels from values held elsewhere: a timer's text copied with an optional lead, and a
 * price from a field.
 */
#include "game/screens/timers/timer_labels.h"

#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/localization/localization_manager.h"

namespace qb {
namespace {

constexpr int kLifeAfterText = 0;

}  // namespace

void LifeTimerDouble::Describe(Fields& fields) {
    fields("Life", Life);
    fields("textSource", textSource);
    fields("textDest", textDest);
}

// Runs late in the frame, after the timers have written their labels in OnUpdate, so the copy does
// not lag behind.
void LifeTimerDouble::OnLateUpdate() {
    const std::string lead =
        Life ? "+1 " + LocalizationManager::GetText(kLifeAfterText, " life after ") + " " : "";
    textDest->text = lead + textSource->text;
}

void LifeShop::Describe(Fields& fields) {
    fields("CostIfRefill", CostIfRefill);
}

void LifeShop::OnEnable() {
    // Written at each enable, so a changed price shows when the shop next opens.
    Object().Get("Image/Buttons/BuyLife/Price").GetComponent<Label>()->text = std::to_string(CostIfRefill);
}

}  // namespace qb
