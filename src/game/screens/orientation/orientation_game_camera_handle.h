#pragma once

#include "game/screens/orientation/orientation_listener.h"

namespace qb {

class Camera;
class FieldBoard;
class OrientationActivator;

// Works out where the level's camera stands, so that the board fills the room between the panels, and moves
// it there when the screen changes its shape.
class OrientationGameCameraHandle : public Component {
public:
    struct CameraParameters {
        float size = 0;  // orthographic
        Vec2 position{0};
    };

    // The last one announced.
    static inline ScreenOrientation currentOrientation = ScreenOrientation::None;

    void Describe(Fields& fields) override;

    // For the current board. Size 0 until an orientation is announced.
    CameraParameters GetCameraParameters();
    // From the board's centre to the camera.
    Vec2 GetCenterOffset();
    // Moves the other boards away, where the screen is so wide that one would show beside its neighbour.
    void SpreadBoards() const;

    Ref<Camera> mainCamera;
    Ref<OrientationActivator> orientationActivator;
    // Moves the board on the screen, in world units.
    Vec2 offsetFieldPosition{0};

private:
    void OnEnable() override;
    void OnOrientationChanged(ScreenOrientation orientation);

    CameraParameters ParametersFor(const FieldBoard& board) const;
    // How much farther apart two boards must stand for each to be out of the other's view; negative with room
    // to spare.
    float MissingGap(const FieldBoard& left, const FieldBoard& right) const;
    // The part of the screen that the panels leave free, in pixels.
    Rect LayoutRect() const;
    Routine DelayedFit();
    Routine SmoothZoom(float size);

    static inline const ResetEachRun resets{currentOrientation};

    bool levelLoaded = false;  // never cleared
    float latestSize = 0;      // where the last zoom goes
    // Of the last fit; Unknown forces the next one.
    ScreenOrientation previousOrientation = ScreenOrientation::None;
    Vec2 fittedScreen{0};
    Rect fittedSafeArea;
    bool f = false;  // the fit is to be made once more
};

}  // namespace qb
