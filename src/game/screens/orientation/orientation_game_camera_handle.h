#pragma once

#include "game/screens/orientation/orientation_listener.h"

namespace qb {

class Camera;
class OrientationActivator;
class RectTransform;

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
    // From the middle of the room between the panels to the screen's centre, in world units.
    Vec2 GetCenterOffset();

    Ref<Camera> mainCamera;
    Ref<OrientationActivator> orientationActivator;
    // Moves the board on the screen, in world units.
    Vec2 offsetFieldPosition{0};

private:
    void OnEnable() override;
    void OnOrientationChanged(ScreenOrientation orientation);

    // The world point that the middle of the room between the panels shows.
    Vec2 GetCenter();
    // A panel's place, with y counted down from the screen's top.
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
    };
    // In world units (y: the screen's height less the world top); all zero for no element.
    Box OverlayRect(const Ref<RectTransform>& element) const;
    // In pixels, through the camera.
    Box CameraRect(const Ref<RectTransform>& element) const;
    Routine DelayedFit();
    Routine SmoothZoom(float size);

    static inline const ResetEachRun resets{currentOrientation};

    Rect layoutRect;           // screen pixels, of the last GetCenter
    bool levelLoaded = false;  // never cleared
    float latestSize = 0;      // where the last zoom goes
    // Of the last fit; Unknown forces the next one.
    ScreenOrientation previousOrientation = ScreenOrientation::None;
    Vec2 fittedScreen{0};
    Rect fittedSafeArea;
    bool f = false;  // the fit is to be made once more
    bool scroll = false;
};

}  // namespace qb
