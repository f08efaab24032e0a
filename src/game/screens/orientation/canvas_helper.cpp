/*
 * Every helper registers for its whole life and polls each frame, but the last seen screen state
 * is static, so the first to notice a change records it and the rest find nothing new. Recording
 * comes before the event is raised, which lets listeners read the new state. A changed safe area
 * is applied to every registered helper.
 */
#include "game/screens/orientation/canvas_helper.h"

#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/services/device.h"
#include "engine/ui/rect_transform.h"

namespace qb {

Vec2 CanvasHelper::GetCanvasSize() {
    return helpers.empty() ? kZero : helpers.front()->GetComponent<RectTransform>()->Size();
}

Vec2 CanvasHelper::GetSafeAreaSize() {
    for (const Ref<CanvasHelper>& helper : helpers) {
        // The first helper that found a "SafeArea" child answers.
        if (helper->safeAreaTransform) return helper->safeAreaTransform->Size();
    }
    return GetCanvasSize();
}

void CanvasHelper::OnCreate() {
    helpers.emplace_back(this);
    if (const Ref<SceneObject> child = Object().Find("SafeArea")) {
        safeAreaTransform = child->GetComponent<RectTransform>();
    }
    // A later helper must not overwrite the shared state, or a change not yet noticed would be
    // lost.
    if (screen.known) return;
    screen.known = true;
    screen.lastOrientation = OrientationOfScreen();
    screen.lastResolution = Screen::Size();
    screen.lastSafeArea = Screen::SafeArea();
}

void CanvasHelper::OnDestroy() {
    std::erase(helpers, Ref<CanvasHelper>(this));
}

void CanvasHelper::OnUpdate() {
    if (Engine::Current().services.device.Kind() != DeviceKind::Desktop) {
        WatchPhone();
    } else if (Screen::Size() != screen.lastResolution) {
        NoteScreenChange(onResolutionChange);
    }
}

void CanvasHelper::WatchPhone() {
    if (OrientationOfScreen() != screen.lastOrientation) NoteScreenChange(onOrientationChange);
    // The exchange stores the new area while comparing the old one, so one change runs the loop
    // once.
    if (std::exchange(screen.lastSafeArea, Screen::SafeArea()) == Screen::SafeArea()) return;
    for (const Ref<CanvasHelper>& helper : helpers) helper->ApplySafeArea();
}

void CanvasHelper::NoteScreenChange(Event<>& event) {
    screen.lastOrientation = OrientationOfScreen();
    screen.lastResolution = Screen::Size();
    screen.isLandscape = Screen::Width() > Screen::Height();
    event.Raise();
}

void CanvasHelper::ApplySafeArea() {
    if (safeAreaTransform) safeAreaTransform->AnchorToSafeArea();
}

}  // namespace qb
