#pragma once

#include "game/screens/orientation/orientation_listener.h"

namespace qb {

class RectTransform;

// Keeps the child "SafeArea" of its canvas clear of notches and system bars. Whichever helper first sees
// the screen change deals with it for all of them, the hidden ones included.
class CanvasHelper : public Component {
public:
    // Phones raise the first, other devices the second.
    static inline Event<> onOrientationChange, onResolutionChange;

    static bool isLandscape() { return screen.isLandscape; }
    // In canvas units; zero without a helper.
    static Vec2 GetCanvasSize();
    static Vec2 GetSafeAreaSize();

private:
    struct WatchedScreen {
        bool known;
        bool isLandscape;
        ScreenOrientation lastOrientation;
        Vec2 lastResolution;
        Rect lastSafeArea;
    };

    void OnCreate() override;
    void OnFirstFrame() override { ApplySafeArea(); }
    void OnUpdate() override;
    void OnDestroy() override;

    void ApplySafeArea();
    static void WatchPhone();
    static void NoteScreenChange(Event<>& event);

    static inline std::vector<Ref<CanvasHelper>> helpers;
    static inline WatchedScreen screen{};
    static inline const ResetEachRun resets{helpers, screen};

    Ref<RectTransform> safeAreaTransform;
};

}  // namespace qb
