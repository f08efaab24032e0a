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
    // A new shape is announced as what it is, so that no frame shows the layout of the other orientation;
    // a notch that comes or goes changes the room for the board as well.
    const bool reshaped = aspect != previousAspect || safeArea != previousSafeArea;
    if ((screen.x > screen.y && previousOrientation != ScreenOrientation::LandscapeLeft) || reshaped) {
        Announce(OrientationOfScreen(), aspect, safeArea);
    } else if (screen.x < screen.y && previousOrientation != ScreenOrientation::Portrait) {
        Announce(ScreenOrientation::Portrait, aspect, safeArea);
    }
}

void OrientationListener::Announce(ScreenOrientation orientation, float aspect, Rect safeArea) {
    previousAspect = aspect;
    previousSafeArea = safeArea;
    previousOrientation = orientation;
    OnOrientationChanged.Raise(orientation);
}

}  // namespace qb
