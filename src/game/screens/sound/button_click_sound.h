#pragma once

#include "engine/resources/fields.h"
#include "game/screens/sound/sound_base.h"

namespace qb {

// Clicks when a state of the animator beside it is entered. Such a state has the event [0, "OnStateEnter"].
class ButtonClickSound : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("OnStateEnter", this, &ButtonClickSound::OnStateEnter);
    }

    void OnStateEnter() { SoundBase::Play(&SoundBase::click); }
};

}  // namespace qb
