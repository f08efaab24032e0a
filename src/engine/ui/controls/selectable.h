#pragma once

#include "engine/ui/controls/pointer_handler.h"

namespace qb {

// Base of the controls. It swells under the pointer, gives way when pressed and greys when locked. That only
// changes how it is drawn, so its transform is free for animations and it never slips from under a finger.
class Selectable : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    bool interactable = true;
    float hoverScale = 1.04f;
    float pressScale = 0.92f;
    Color lockedTint{0.72f, 0.72f, 0.72f, 1};

    // Whether it is interactable, and no canvas group around it says otherwise.
    bool CanInteract() const;
    float ShownScale() const;
    Color Tint() const { return interactable ? kWhite : lockedTint; }

    void OnPointer(PointerEvent event) final;

protected:
    virtual void OnClick() = 0;
    void OnDisable() override;

private:
    void EaseTo(float scale);

    bool hovered = false, pressed = false;
    float fromScale = 1, toScale = 1;
    double easeStart = 0;  // unscaled, so that controls still move in a paused game
};

}  // namespace qb
