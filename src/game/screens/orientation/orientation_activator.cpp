/*
 * Switches sets of objects or single components on and off as orientations are announced, and once
 * on enable from the last announcement. Showing an object that carries panels also makes those the
 * current ones and hands the start of the win trails to the level manager. The canvas variant
 * reuses the same wiring but only changes how its canvas scales.
 */
#include "game/screens/orientation/orientation_activator.h"

#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/ui/canvas.h"
#include "game/flow/level_manager.h"

namespace qb {
namespace {

// Width for each hundred of height.
constexpr int kWideRatio = 160;

bool ScreenIsWide() {
    // 1920 by 1200 gives 160 and is wide; 1024 by 768 gives 133 and is not.
    return RoundToInt(100 * Screen::Width() / Screen::Height()) >= kWideRatio;
}

}  // namespace

void OrientationActivator::Entry::Describe(Fields& fields) {
    fields("object", object);
    const std::optional<Value> type = fields.Take("component");
    if (!type || !object) return;
    // Matches the exact dynamic type, so the name of a base class finds nothing. Of several
    // components of that type the last is kept.
    for (const Ref<Component>& candidate : object->GetComponents<Component>()) {
        const Component& each = *candidate;
        if (TypeName(typeid(each)) == type->As<std::string>()) component = candidate;
    }
    if (!component) type->Fail("\"" + object->Path() + "\" has no such component");
}

void OrientationPanels::Describe(Fields& fields) {
    fields("panels", panels);
    fields("movesTransform", movesTransform);
}

void OrientationActivator::Describe(Fields& fields) {
    fields("horrizontalObjects", horrizontalObjects);
    fields("horrizontalObjectsHD", horrizontalObjectsHD);
    fields("verticalObjects", verticalObjects);
}

void OrientationActivator::OnEnable() {
    // Catches up with the last announcement; None and Unknown match no branch and leave the sets
    // as they are.
    OnOrientationChanged(OrientationListener::previousOrientation);
    Listen(OrientationListener::OnOrientationChanged, &OrientationActivator::OnOrientationChanged);
}

void OrientationActivator::OnOrientationChanged(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::Portrait) {
        SetActive(horrizontalObjects, false);
        SetActive(verticalObjects, true);
        SetActive(horrizontalObjectsHD, false);
    } else if (orientation == ScreenOrientation::LandscapeLeft) {
        const bool wide = ScreenIsWide();
        // Hiding comes before showing, so an object listed in both landscape sets ends up shown.
        SetActive(wide ? horrizontalObjects : horrizontalObjectsHD, false);
        SetActive(wide ? horrizontalObjectsHD : horrizontalObjects, true);
        SetActive(verticalObjects, false);
    }
}

void OrientationActivator::SetActive(const Entries& entries, bool active) {
    for (const Entry& entry : entries) {
        // A named component is switched alone: its object stays as it is and no panels are taken.
        if (entry.component) {
            entry.component->SetEnabled(active);
            continue;
        }
        entry.object->SetActive(active);
        // Hiding an object leaves the current panels in place until another object brings its own.
        if (const auto panels = entry.object->GetComponent<OrientationPanels>(); panels && active) {
            TakePanels(*panels);
        }
    }
}

void OrientationActivator::TakePanels(const OrientationPanels& source) {
    currentPanels = source.panels;
    if (LevelManager::THIS) LevelManager::THIS->movesTransform = source.movesTransform;
}

// Reached through the virtual call from the base's OnEnable and listener; the base version does
// not run, so no sets are switched here.
void CanvasActivator::OnOrientationChanged(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::LandscapeLeft) GetComponent<Canvas>()->match = 0;
    if (orientation == ScreenOrientation::Portrait) GetComponent<Canvas>()->match = 1;
}

}  // namespace qb
