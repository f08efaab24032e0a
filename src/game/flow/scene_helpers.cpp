#include "game/flow/scene_helpers.h"

#include <fmt/core.h>

#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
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
    deltaTime = Lerp(deltaTime, Time::UnscaledDelta(), kSmoothing);
    GetComponent<Label>()->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

}  // namespace qb
