#pragma once

#include <array>

#include "engine/ui/controls/pointer_handler.h"

namespace qb {

// Passes pointer events on as they are. Input::MousePosition tells where they happened.
class EventTrigger final : public PointerHandler {
public:
    // Files bind "onEnter", "onExit", "onDown", "onUp" and "onClick".
    void Describe(Fields& fields) override;

    Event<>& On(PointerEvent event) { return events[static_cast<size_t>(event)]; }
    void OnPointer(PointerEvent event) override { On(event).Raise(); }

private:
    std::array<Event<>, static_cast<size_t>(PointerEvent::Click) + 1> events;
};

}  // namespace qb
