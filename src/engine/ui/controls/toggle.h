#pragma once

#include "engine/ui/controls/selectable.h"

namespace qb {

class Toggle final : public Selectable {
public:
    void Describe(Fields& fields) override;

    // Raised by every change, also one made through SetOn.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

private:
    void OnEnable() override { ShowState(); }
    void OnClick() override { SetOn(!isOn); }
    void ShowState();

    bool isOn = false;
    // Each is shown in its state only, and may be left out.
    Ref<SceneObject> onMark, offMark;
};

}  // namespace qb
