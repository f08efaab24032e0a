#pragma once

#include "engine/scene/component.h"

namespace qb {

class Label;

// Repeats a timer's text on another label.
class LifeTimerDouble : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    bool Life = true;  // says what the time is for: "+1 life after 12:00"
    Ref<Label> textSource, textDest;
};

// Puts the price on the life shop's buy button.
class LifeShop : public Component {
public:
    void Describe(Fields& fields) override;

    int CostIfRefill = 12;

private:
    void OnEnable() override;
};

}  // namespace qb
