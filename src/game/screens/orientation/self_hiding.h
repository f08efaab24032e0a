#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/ui.h"

// Components that hide their own object.

namespace qb {

// For a settings popup, which goes at a press on any part of the interface that is not a control.
class ZozezSettingsHandler : public Component {
    void OnUpdate() override {
        if (Input::GetMouseButton() && Ui::IsPointerOver() && !Ui::Selected()) Object().SetActive(false);
    }
};

// These two stand in for features that this build leaves out.
class FBButton : public Component {
    void OnEnable() override { Object().SetActive(false); }
};

class DefineHidder : public Component {
    void OnFirstFrame() override { Object().SetActive(false); }
};

}  // namespace qb
