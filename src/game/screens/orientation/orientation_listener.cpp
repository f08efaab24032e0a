#include "game/screens/orientation/orientation_listener.h"

#include "engine/render/screen.h"
#include "game/flow/level_manager.h"

namespace qb {

ScreenOrientation OrientationOfScreen() {
    return Screen::Width() < Screen::Height() ? ScreenOrientation::Portrait
                                              : ScreenOrientation::LandscapeLeft;
}

void OrientationListener::OnEnable() {
    const auto forget = [] { previousOrientation = ScreenOrientation::Unknown; };
    Listen(LevelManager::OnMapState, forget);
    Listen(LevelManager::OnEnterGame, forget);
}

void OrientationListener::OnUpdate() {
    const Vec2 screen = glm::max(Screen::Size(), kOne);
    const float aspect = screen.y / screen.x;
    const Rect safeArea = Screen::SafeArea();
    const bool reshaped = aspect != previousAspect || safeArea != previousSafeArea;
    if (!reshaped && previousOrientation != ScreenOrientation::Unknown) return;

    previousAspect = aspect;
    previousSafeArea = safeArea;
    previousOrientation = OrientationOfScreen();
    OnOrientationChanged.Raise(previousOrientation);
}

}  // namespace qb
