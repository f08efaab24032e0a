#pragma once

#include "engine/base/reset_each_run.h"
#include "engine/scene/component.h"

namespace qb {

// Numbered as phones report them.
enum class ScreenOrientation { None, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Unknown };

// Portrait or LandscapeLeft, by the screen's shape. A square counts as landscape.
ScreenOrientation OrientationOfScreen();

// Announces the orientation whenever the screen changes its shape, and when the map or a level is shown.
class OrientationListener : public Component {
public:
    using OrientationChanged = Event<ScreenOrientation>;

    static inline OrientationChanged OnOrientationChanged;
    // The last one announced; Unknown makes the next frame announce it again.
    static inline ScreenOrientation previousOrientation = ScreenOrientation::None;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Announce(ScreenOrientation orientation, float aspect, Rect safeArea);

    static inline const ResetEachRun resets{previousOrientation};

    float previousAspect = 0;
    Rect previousSafeArea;
};

}  // namespace qb
