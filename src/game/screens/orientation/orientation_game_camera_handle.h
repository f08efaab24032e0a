#pragma once

#include "engine/scene/component.h"

namespace qb {

// Works out where the level's camera stands, so that the board fills the room between the panels.
class OrientationGameCameraHandle : public Component {
public:
    struct CameraParameters {
        float size = 0;  // orthographic
        Vec2 position{0};
    };

    void Describe(Fields& fields) override;

    // For the current board.
    CameraParameters GetCameraParameters() const;
    // From the board's centre to the camera.
    Vec2 GetCenterOffset() const;

    // Moves the board on the screen, in world units.
    Vec2 offsetFieldPosition{0};

private:
    // The part of the screen that the panels leave free, in pixels.
    Rect LayoutRect() const;
};

}  // namespace qb
