#pragma once

#include "engine/scene/component.h"

namespace qb {

// Shows the world around its object, upright, over the whole screen. Screen points are pixels from the
// bottom left.
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the view's height, in world units
    Color backgroundColor = kBlack;

    // The first camera that is active and enabled.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    // From world units to screen pixels.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View()(point); }
    Vec2 ScreenToWorld(Vec2 point) const;
    // The part of the world that is on the screen.
    Rect VisibleRect() const;
    float PixelsPerUnit() const;
};

}  // namespace qb
