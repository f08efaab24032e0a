/*
 * Ties each file name to the slot that `On` picks by enum value, the same one `OnPointer` raises.
 */
#include "engine/ui/controls/event_trigger.h"

#include "engine/resources/fields.h"

namespace qb {

void EventTrigger::Describe(Fields& fields) {
    fields("onClick", On(PointerEvent::Click));
    fields("onEnter", On(PointerEvent::Enter));
    fields("onExit", On(PointerEvent::Exit));
    fields("onDown", On(PointerEvent::Down));
    fields("onUp", On(PointerEvent::Up));
}

}  // namespace qb
