#pragma once

#include "engine/resources/fields.h"
#include "game/screens/sound/sound_base.h"

namespace qb {

// The click of a button whose own action makes none. Bind "OnStateEnter" to its `onClick`, or to an event at
// the start of a state of its animator.
class ButtonClickSound : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("OnStateEnter", this, &ButtonClickSound::OnStateEnter);
    }

    void OnStateEnter() { SoundBase::Play(&SoundBase::click); }
};

}  // namespace qb
