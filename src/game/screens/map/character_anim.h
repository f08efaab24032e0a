#pragma once

#include "engine/scene/component.h"

namespace qb {

class Animator;

// A character that cheers at combos. Its animator takes the triggers "Game" and "Cool".
class CharacterAnim : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Animator> anim;

private:
    void OnEnable() override;
};

}  // namespace qb
