#pragma once

#include "engine/scene/component.h"

namespace qb {

// Tells the server how each level goes.
class EventsListener : public Component {
public:
    // For the menu through which the player leaves a running level.
    static void ReportGiveUp();

private:
    void OnEnable() override;
};

}  // namespace qb
