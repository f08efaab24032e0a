/*
 * Flips one flag on a click or through SetOn; a real change switches the marks first and then
 * raises the event, so listeners find them up to date.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/resources/fields.h"

namespace qb {

void Toggle::Describe(Fields& fields) {
    fields("isOn", isOn);
    fields("onMark", onMark);
    fields("offMark", offMark);
    fields("onValueChanged", onValueChanged);
    Selectable::Describe(fields);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    ShowState();
    onValueChanged.Raise(on);
}

void Toggle::ShowState() {
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

}  // namespace qb
