#pragma once

#include "engine/scene/component.h"

namespace qb {

class Label;

// The static map's one button: it plays the highest level reached.
class StaticMapPlay : public Component {
public:
    void Describe(Fields& fields) override;
    void PressPlay();

    Ref<Label> text;
    int level = 1;

private:
    void OnEnable() override;
    void ShowLevel();
};

}  // namespace qb
