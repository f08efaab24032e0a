/*
 * Holds the bodies of small independent scene behaviours: two expose their fields to scene files,
 * one loads the map's scene, and one displays the frame time.
 */
#include "game/flow/scene_helpers.h"

#include <fmt/core.h>

#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/map/map_switcher.h"

namespace qb {

void AutoDestroy::Describe(Fields& fields) {
    fields("sec", sec);
}

void OnEnableAction::Describe(Fields& fields) {
    fields("myEvent", myEvent);
}

void EffectScene::OnFirstFrame() {
    Scene::Load(MapSwitcher::Load().GetSceneName());
}

void FPSDisplay::OnUpdate() {
    constexpr float kSmoothing = 0.1f;
    constexpr float kShareOfHeight = 0.02f;
    // Each frame closes a tenth of the gap: from 0, steady frames of 20 ms give 2 ms, then 3.8 ms.
    // Unscaled time keeps the game's time scale out of the reading.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;
    const Ref<Label> label = GetComponent<Label>();
    // The canvas spans the screen's height, so its height in canvas units is the screen's.
    label->fontSize =
        kShareOfHeight * Object().GetComponentInParent<Canvas>()->GetComponent<RectTransform>()->Size().y;
    label->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

}  // namespace qb
